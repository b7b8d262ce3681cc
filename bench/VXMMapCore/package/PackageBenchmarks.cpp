#include "Platform/base/Files.h"
#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "tests/support/PlayableCampaigns.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace vxm {
namespace {

const VXMWAD& package()
{
    static const VXMWAD wad = test::packageWithImages(test::fullCampaign(32));
    return wad;
}

void bareParse(benchmark::State& state)
{
    const simdjson::padded_string manifest(package().manifestData().view());
    for ([[maybe_unused]] auto _ : state) {
        simdjson::dom::parser parser;
        benchmark::DoNotOptimize(parser.parse(manifest).value());
    }
    state.counters["manifestBytes"] = static_cast<double>(manifest.size());
}

void openPackage(benchmark::State& state)
{
    const TemporaryDirectory folder;
    const std::filesystem::path path = folder.path() / "Full.vxmwad";
    package().write(path);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(CampaignPackageAdmission::validatedPackage(path));
}

void encode(benchmark::State& state)
{
    const VXMWAD& wad = package();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(wad.manifestData());
}

BENCHMARK(bareParse)->Name("Package/bareParse")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openPackage)->Name("Package/open")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(encode)->Name("Package/encode")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vxm
