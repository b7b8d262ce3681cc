#include "Vexmoor_Editor/presentation/contract/RenderQuality.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/JsonReader.h"

#include <fmt/format.h>

#include <array>

namespace vxm {
namespace {

constexpr std::array<std::string_view, 4> bloomLabels{"OFF", "1/4", "1/2", "GEOMETRY"};

BloomResolution decodeBloom(std::string_view name)
{
    if (const auto resolution = fromRawValue<BloomResolution>(name))
        return *resolution;
    throw Error(fmt::format("Unknown bloom resolution {}", name));
}

}  // namespace

std::vector<GeometryResolution> GeometryResolution::availableResolutions(int displayScale)
{
    if (displayScale < 1)
        fatal(fmt::format("Geometry display scale must be positive; received {}", displayScale));
    std::vector<GeometryResolution> resolutions;
    for (int candidate = displayScale; candidate >= 1; --candidate) {
        if (displayScale % candidate == 0)
            resolutions.push_back({candidate});
    }
    return resolutions;
}

int GeometryResolution::rasterScale(int displayScale) const
{
    if (displayScale < 1 || divisor < 1 || displayScale % divisor != 0)
        fatal(fmt::format("Geometry resolution 1/{} is not pixel-perfect at display scale {}", divisor, displayScale));
    return static_cast<int>(displayScale / divisor);
}

std::string GeometryResolution::displayName() const
{
    return divisor == 1 ? "NATIVE" : fmt::format("1/{}", divisor);
}

std::string displayName(BloomResolution resolution)
{
    return std::string(bloomLabels.at(static_cast<std::size_t>(resolution)));
}

RenderQualityConfiguration RenderQualityConfiguration::decode(std::string_view json)
{
    const JsonReader reader(json);
    const JsonObject root = reader.root().object();
    const Int divisor = root.at("geometryResolution").integer();
    if (divisor < 1)
        throw Error(fmt::format("Geometry resolution divisor must be positive; received {}", divisor));
    return {{divisor},
            decodeBloom(root.at("coreBloomResolution").string()),
            decodeBloom(root.at("wideBloomResolution").string())};
}

std::string RenderQualityConfiguration::encode() const
{
    return fmt::format(R"({{"geometryResolution":{},"coreBloomResolution":"{}","wideBloomResolution":"{}"}})",
                       geometryResolution.divisor, rawValue(coreBloomResolution), rawValue(wideBloomResolution));
}

}  // namespace vxm
