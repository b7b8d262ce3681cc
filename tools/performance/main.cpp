#include "Vexmoor_Editor/performance/PerformanceFixtureCampaign.h"
#include "Vexmoor_Editor/presentation/view/Letterbox.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"
#include "tools/performance/PerformanceRigHost.h"
#include "tools/starter/StarterCampaign.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <map>

namespace vxm {
namespace {

constexpr double largestDuration = 24 * 60 * 60;
constexpr double largestCycleCount = 1'000'000;
constexpr double largestSide = 16'384;
/// The rig's menu needs rows and arrows of 44 points; in a smaller view it cannot be laid out.
constexpr Size smallestView{640, 360};

struct CommandLine {
    PerformanceRigHost::Options options;
    Size windowSize{1280, 720};
};

std::optional<CommandLine> readCommandLine(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the performance fixtures in the game and writes a characterization "
                                     "result.");
    parser.addHelpOption();
    const QCommandLineOption mode("mode", "smoke, characterize or sustained.", "mode", "characterize");
    const QCommandLineOption autorun("autorun", "Starts at once with the recommended configuration, and quits when "
                                                "the result has been written.");
    const QCommandLineOption output("output", "Where the result is written.", "file");
    const QCommandLineOption size("size", "The view's size in points, 16:9, at least 640x360.", "WIDTHxHEIGHT",
                                  "1280x720");
    const QCommandLineOption warmup("warmup", "Seconds of warm-up in each case.", "seconds", "2");
    const QCommandLineOption measurement("measurement", "Seconds of measurement in each case.", "seconds", "10");
    const QCommandLineOption cycles("cycles", "Drive-script cycles that each case must complete.", "count", "1");
    parser.addOptions({mode, autorun, output, size, warmup, measurement, cycles});
    parser.process(application);

    CommandLine line;
    PerformanceRigHost::Options& options = line.options;
    const std::optional<PerformanceRunMode> runMode =
        fromRawValue<PerformanceRunMode>(parser.value(mode).toStdString());
    bool numbersRead = true;
    bool read = false;
    // Bounded, so that a run always ends and its counts stay integers.
    const auto number = [&](const QCommandLineOption& option, double largest) {
        const double value = parser.value(option).toDouble(&read);
        numbersRead = numbersRead && read && value >= 0 && value <= largest;
        return numbersRead ? value : 0;
    };
    options.configuration.warmupDuration = number(warmup, largestDuration);
    options.configuration.measurementDuration = number(measurement, largestDuration);
    options.configuration.maximumMeasurementDuration = std::max(30.0, 3 * options.configuration.measurementDuration);
    options.configuration.requiredWorkloadCycleCount = static_cast<Int>(number(cycles, largestCycleCount));
    const QStringList sides = parser.value(size).split('x');
    if (sides.size() == 2)
        line.windowSize = {sides[0].toDouble(), sides[1].toDouble()};
    const auto isSide = [](double side, double smallest) { return side >= smallest && side <= largestSide; };
    if (!runMode || !parser.isSet(output) || !numbersRead || !line.windowSize.isFinite() ||
        !isSide(line.windowSize.width, smallestView.width) || !isSide(line.windowSize.height, smallestView.height)) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return std::nullopt;
    }
    options.request = {.isPerformanceRigEnabled = true, .shouldAutorun = parser.isSet(autorun), .runMode = *runMode};
    options.output = parser.value(output).toStdString();
    options.quitsWhenDone = parser.isSet(autorun);
    return line;
}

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
    QApplication application(argc, argv);
    QApplication::setApplicationName("vexmoor-performance");
    const std::optional<CommandLine> line = readCommandLine(application);
    if (!line)
        return 2;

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
    window.setMinimumSize(static_cast<int>(smallestView.width), static_cast<int>(smallestView.height));
    window.resize(static_cast<int>(line->windowSize.width), static_cast<int>(line->windowSize.height));
    PerformanceRigHost::Options options = line->options;
    const double pixelsPerPoint = window.devicePixelRatioF();
    options.drawableSize = line->windowSize * pixelsPerPoint;
    PerformanceRigHost host(*view, options, fixtureCampaigns, dependencies);
    window.show();
    window.activateWindow();
    return QApplication::exec() == 0 && host.succeeded() ? 0 : 1;
}

}  // namespace
}  // namespace vxm

int main(int argc, char** argv)
{
    return vxm::run(argc, argv);
}
