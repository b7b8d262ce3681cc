#include "Vexmoor_Editor/performance/PerformanceFixtureCampaign.h"
#include "Vexmoor_Editor/presentation/view/Letterbox.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"
#include "tools/performance/PerformanceCommandLine.h"
#include "tools/performance/PerformanceRigHost.h"
#include "tools/performance/PerformanceWindow.h"
#include "tools/starter/StarterCampaign.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <map>

namespace vxm {
namespace {

PerformanceProvenanceInput provenance()
{
    return {VXM_SOURCE_REVISION,
            std::string(VXM_SOURCE_FINGERPRINT).empty() ? std::nullopt : std::optional(VXM_SOURCE_FINGERPRINT),
            VXM_BUILD_CONFIGURATION, VXM_COMPILER, __VERSION__};
}

double secondsSince1970()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int run(int argc, char** argv)
{
    // The arguments are read before the display is opened, so that the usage and a refusal need none.
    const auto line = [&] {
        const QCoreApplication arguments(argc, argv);
        return readPerformanceCommandLine(QCoreApplication::arguments());
    }();
    if (!line) {
        std::fputs(line.error().text.c_str(), line.error().status == 0 ? stdout : stderr);
        return line.error().status;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("vexmoor-performance");

    // Each fixture's campaign is the starter campaign's definitions around the fixture's level.
    const VXMWAD starter = starter::package();
    std::map<PerformanceAutorunScenario, std::shared_ptr<const PreparedCampaign>> prepared;
    const auto fixtureCampaigns = [&](PerformanceAutorunScenario scenario) {
        auto& campaign = prepared[scenario];
        if (!campaign)
            campaign = PreparedCampaign::prepare(WADResourceStore::materializing(
                performanceFixturePackage(starter, PerformanceCampaignFixture::fixture(scenario))));
        return campaign;
    };

    const ApplicationBundle& bundle = ApplicationBundle::main();
    PerformanceAutorunCoordinator::Dependencies dependencies{
        .provenanceInput = provenance(),
        .bundle = [&bundle](std::string_view key) -> std::optional<std::string> {
            if (key == "CFBundleShortVersionString")
                return bundle.version;
            if (key == "CFBundleVersion")
                return bundle.build;
            return std::nullopt;
        },
        .systemInformation = linuxSystemInformation(),
        .processInformation = PerformanceProcessInformation::linux(),
        .now = secondsSince1970,
        .monotonicClock = &systemClock(),
    };

    auto* view = new MetalSceneView;
    Letterbox window(view);
    window.setWindowTitle("Vexmoor Performance");
    window.setMinimumSize(static_cast<int>(smallestPerformanceView.width),
                          static_cast<int>(smallestPerformanceView.height));
    const QSize viewSize = showPerformanceWindow(
        window, {static_cast<int>(line->windowSize.width), static_cast<int>(line->windowSize.height)});
    PerformanceRigHost::Options options = line->options;
    // The rig offers the geometry choices of the drawable that the view really has.
    options.drawableSize = Size{double(viewSize.width()), double(viewSize.height())} * window.devicePixelRatioF();
    PerformanceRigHost host(*view, options, fixtureCampaigns, dependencies);
    return QApplication::exec() == 0 && host.succeeded() ? 0 : 1;
}

}  // namespace
}  // namespace vxm

int main(int argc, char** argv)
{
    return vxm::run(argc, argv);
}
