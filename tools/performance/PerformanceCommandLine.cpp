#include "tools/performance/PerformanceCommandLine.h"

#include <QCommandLineParser>

#include <algorithm>

namespace vxm {
namespace {

constexpr double largestDuration = 24 * 60 * 60;
constexpr double largestCycleCount = 1'000'000;
constexpr double largestSide = 16'384;

}  // namespace

std::expected<PerformanceCommandLine, PerformanceCommandLineRefusal> readPerformanceCommandLine(
    const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the performance fixtures in the game and writes a characterization "
                                     "result.");
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    const QCommandLineOption mode("mode", "smoke, characterize or sustained.", "mode", "characterize");
    const QCommandLineOption autorun("autorun", "Starts at once with the recommended configuration, and quits when "
                                                "the result has been written. Needs --output.");
    const QCommandLineOption output(
        "output", "Where the result is written. Without it, EXPORT RESULTS asks where to save it.", "file");
    const QCommandLineOption size(
        "size", "The window's size in points, at least 640x360; the view is the largest 16:9 size within it.",
        "WIDTHxHEIGHT", "1280x720");
    const QCommandLineOption warmup("warmup", "Seconds of warm-up in each case.", "seconds", "2");
    const QCommandLineOption measurement("measurement", "Seconds of measurement in each case.", "seconds", "10");
    const QCommandLineOption cycles("cycles", "Drive-script cycles that each case must complete.", "count", "1");
    parser.addOptions({help, mode, autorun, output, size, warmup, measurement, cycles});
    const auto refuse = [&](const std::string& reason) {
        return std::unexpected(PerformanceCommandLineRefusal{reason + "\n\n" + parser.helpText().toStdString()});
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText().toStdString());
    if (parser.isSet(help))
        return std::unexpected(PerformanceCommandLineRefusal{parser.helpText().toStdString(), 0});

    PerformanceCommandLine line;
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
    if (!runMode)
        return refuse("--mode must be smoke, characterize or sustained.");
    if (!numbersRead)
        return refuse("--warmup, --measurement and --cycles must be numbers from 0 to their limits.");
    if (!line.windowSize.isFinite() || !isSide(line.windowSize.width, smallestPerformanceView.width) ||
        !isSide(line.windowSize.height, smallestPerformanceView.height))
        return refuse("--size must be WIDTHxHEIGHT, at least 640x360.");
    if (parser.isSet(autorun) && !parser.isSet(output))
        return refuse("--autorun needs --output FILE: a run that starts by itself writes its result there.");
    options.request = {.isPerformanceRigEnabled = true, .shouldAutorun = parser.isSet(autorun), .runMode = *runMode};
    options.output = parser.value(output).toStdString();
    options.quitsWhenDone = parser.isSet(autorun);
    return line;
}

}  // namespace vxm
