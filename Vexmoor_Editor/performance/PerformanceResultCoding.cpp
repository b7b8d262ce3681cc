#include "Platform/base/JsonReader.h"
#include "Platform/base/JsonWriter.h"
#include "Vexmoor_Editor/performance/PerformanceRunResult.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vxm {
namespace {

// Writing.

class Encoder {
public:
    JsonWriter writer;

    template <RawRepresentable Enum>
    void enumeration(std::string_view key, Enum value)
    {
        writer.key(key).string(rawValue(value));
    }

    void optionalNumber(std::string_view key, const std::optional<double>& value)
    {
        if (value)
            writer.key(key).number(*value);
    }

    void aggregate(std::string_view key, const PerformanceDurationAggregate& value)
    {
        writer.key(key).object([&] {
            writer.key("p50Seconds").number(value.p50Seconds);
            writer.key("p95Seconds").number(value.p95Seconds);
            writer.key("p99Seconds").number(value.p99Seconds);
            writer.key("maxSeconds").number(value.maxSeconds);
        });
    }

    void renderSelection(std::string_view key, const PerformanceRenderSelection& selection)
    {
        writer.key(key).object([&] {
            enumeration("kind", selection.kind);
            writer.key("configuration").object([&] {
                writer.key("geometryResolution").integer(selection.configuration.geometryResolution.divisor);
                enumeration("coreBloomResolution", selection.configuration.coreBloomResolution);
                enumeration("wideBloomResolution", selection.configuration.wideBloomResolution);
            });
        });
    }

    void workCounters(std::string_view key, const PerformanceAIWorkCounters& counters)
    {
        writer.key(key).object([&] {
            writer.key("lineOfSightQueryCount").integer(counters.lineOfSightQueryCount);
            writer.key("routeSearchCount").integer(counters.routeSearchCount);
            writer.key("motionRequestCount").integer(counters.motionRequestCount);
            writer.key("motionInteractionPairCount").integer(counters.motionInteractionPairCount);
            writer.key("acceptedShotCount").integer(counters.acceptedShotCount);
        });
    }

    void frameSample(const PerformanceFrameSample& sample)
    {
        writer.object([&] {
            writer.key("frameIndex").integer(sample.frameIndex);
            writer.key("cpuFrameSeconds").number(sample.cpuFrameSeconds);
            writer.key("gpuBackpressureWaitSeconds").number(sample.gpuBackpressureWaitSeconds);
            optionalNumber("frameIntervalSeconds", sample.frameIntervalSeconds);
            optionalNumber("gpuExecutionSeconds", sample.gpuExecutionSeconds);
            optionalNumber("presentationIntervalSeconds", sample.presentationIntervalSeconds);
            writer.key("commandBufferCompleted").boolean(sample.commandBufferCompleted);
            writer.key("drawablePresented").boolean(sample.drawablePresented);
            writer.key("drawableWasAvailable").boolean(sample.drawableWasAvailable);
        });
    }

    void aiEvidence(const PerformanceAIEvidence& evidence)
    {
        writer.key("aiEvidence").object([&] {
            writer.key("fixtureFingerprint").string(evidence.fixtureFingerprint);
            writer.key("tickSamples").array(evidence.tickSamples, [&](const PerformanceAITickSample& tick) {
                writer.object([&] {
                    writer.key("tickID").unsignedInteger(tick.tickID);
                    writer.key("rendererFrameIndex").integer(tick.rendererFrameIndex);
                    writer.key("simulationDeltaSeconds").number(tick.simulationDeltaSeconds);
                    writer.key("elapsedSeconds").number(tick.elapsedSeconds);
                    writer.key("activeComposition").object([&] {
                        writer.key("totalEnemyCount").integer(tick.activeComposition.totalEnemyCount);
                        writer.key("mobileEnemyCount").integer(tick.activeComposition.mobileEnemyCount);
                        writer.key("turretEnemyCount").integer(tick.activeComposition.turretEnemyCount);
                    });
                    workCounters("workCounters", tick.workCounters);
                });
            });
            const PerformanceAITickElapsedAggregates& elapsed = evidence.tickElapsedAggregates;
            aggregate("tickElapsedAggregates",
                      {elapsed.p50Seconds, elapsed.p95Seconds, elapsed.p99Seconds, elapsed.maxSeconds});
            workCounters("workCounterTotals", evidence.workCounterTotals);
            writer.key("gameplayActivitySamples")
                .array(evidence.gameplayActivitySamples, [&](const PerformanceGameplayActivitySample& activity) {
                    writer.object([&] {
                        writer.key("rendererFrameIndex").integer(activity.rendererFrameIndex);
                        writer.key("activeEnemyProjectileCount").integer(activity.activeEnemyProjectileCount);
                        writer.key("movingEnemyCount").integer(activity.movingEnemyCount);
                        writer.key("processedEnemyProjectileContactCount")
                            .integer(activity.processedEnemyProjectileContactCount);
                    });
                });
        });
    }

    void scenario(const PerformanceScenarioResult& result)
    {
        writer.object([&] {
            writer.key("scenario").object([&] {
                writer.key("name").string(result.scenario.name);
                writer.key("version").integer(result.scenario.version);
                writer.key("variant").string(result.scenario.variant);
            });
            writer.key("pass").object([&] {
                enumeration("mode", result.pass.mode);
                writer.key("configurationID").string(result.pass.configurationID);
                writer.key("repetitionIndex").integer(result.pass.repetitionIndex);
            });
            renderSelection("renderSelection", result.renderSelection);
            writer.key("frameSamples").array(result.frameSamples, [&](const auto& sample) { frameSample(sample); });
            writer.key("missingDrawableCount").integer(result.missingDrawableCount);
            writer.key("frameAggregates").object([&] {
                const PerformanceFrameAggregates& aggregates = result.frameAggregates;
                aggregate("cpuFrameSeconds", aggregates.cpuFrameSeconds);
                aggregate("gpuBackpressureWaitSeconds", aggregates.gpuBackpressureWaitSeconds);
                if (aggregates.frameIntervalSeconds)
                    aggregate("frameIntervalSeconds", *aggregates.frameIntervalSeconds);
                if (aggregates.gpuExecutionSeconds)
                    aggregate("gpuExecutionSeconds", *aggregates.gpuExecutionSeconds);
                if (aggregates.presentationIntervalSeconds)
                    aggregate("presentationIntervalSeconds", *aggregates.presentationIntervalSeconds);
            });
            writer.key("frameBudget").object([&] {
                writer.key("targetFrameDurationSeconds").number(result.frameBudget.targetFrameDurationSeconds);
                writer.key("missedFrameCount").integer(result.frameBudget.missedFrameCount);
                writer.key("longestConsecutiveMissedFrameCount")
                    .integer(result.frameBudget.longestConsecutiveMissedFrameCount);
                writer.key("missingDrawableCount").integer(result.frameBudget.missingDrawableCount);
            });
            if (const auto& workload = result.workloadValidation) {
                writer.key("workloadValidation").object([&] {
                    writer.key("requiredCycleCount").integer(workload->requiredCycleCount);
                    writer.key("completedCycleCount").integer(workload->completedCycleCount);
                    writer.key("requirements").array(workload->requirements, [&](const auto& requirement) {
                        writer.object([&] {
                            writer.key("name").string(requirement.name);
                            writer.key("minimumObservedCount").integer(requirement.minimumObservedCount);
                            writer.key("observedCount").integer(requirement.observedCount);
                        });
                    });
                });
            }
            writer.key("isOverload").boolean(result.isOverload);
            if (const auto& timing = result.timing) {
                writer.key("timing").object([&] {
                    writer.key("runStartedElapsedSeconds").number(timing->runStartedElapsedSeconds);
                    writer.key("preparationSeconds").number(timing->preparationSeconds);
                    writer.key("readinessSeconds").number(timing->readinessSeconds);
                    writer.key("measurementSeconds").number(timing->measurementSeconds);
                });
            }
            writer.key("memorySamples").array(result.memorySamples, [&](const PerformanceMemorySample& sample) {
                writer.object([&] {
                    writer.key("runElapsedSeconds").number(sample.runElapsedSeconds);
                    writer.key("residentBytes").unsignedInteger(sample.residentBytes);
                });
            });
            if (result.aiEvidence)
                aiEvidence(*result.aiEvidence);
        });
    }

    void run(const PerformanceRunResult& result)
    {
        writer.object([&] {
            writer.key("formatVersion").integer(result.formatVersion);
            writer.key("runIdentifier").string(result.runIdentifier.str());
            writer.key("startedAt").number(result.startedAt);
            enumeration("status", result.status);
            enumeration("mode", result.mode);
            writer.key("invalidationReasons").array(result.invalidationReasons, [&](auto reason) {
                writer.string(rawValue(reason));
            });
            writer.key("lowPowerModeEnabled").boolean(result.lowPowerModeEnabled);
            writer.key("thermalStateSamples").array(result.thermalStateSamples, [&](const auto& sample) {
                writer.object([&] {
                    writer.key("frameIndex").integer(sample.frameIndex);
                    enumeration("state", sample.state);
                });
            });
            writer.key("systemStateSamples").array(result.systemStateSamples, [&](const auto& sample) {
                writer.object([&] {
                    writer.key("runElapsedSeconds").number(sample.runElapsedSeconds);
                    enumeration("thermalState", sample.thermalState);
                    writer.key("lowPowerModeEnabled").boolean(sample.lowPowerModeEnabled);
                });
            });
            renderSelection("renderSelection", result.renderSelection);
            const PerformanceEnvironment& environment = result.environment;
            writer.key("environment").object([&] {
                enumeration("platform", environment.platform);
                writer.key("deviceModelIdentifier").string(environment.deviceModelIdentifier);
                writer.key("operatingSystemVersion").string(environment.operatingSystemVersion);
                writer.key("operatingSystemBuild").string(environment.operatingSystemBuild);
                writer.key("architecture").string(environment.architecture);
                writer.key("metalDeviceName").string(environment.metalDeviceName);
                writer.key("metalDeviceRegistryID").unsignedInteger(environment.metalDeviceRegistryID);
                writer.key("viewWidthPoints").number(environment.viewWidthPoints);
                writer.key("viewHeightPoints").number(environment.viewHeightPoints);
                writer.key("drawableWidthPixels").integer(environment.drawableWidthPixels);
                writer.key("drawableHeightPixels").integer(environment.drawableHeightPixels);
                writer.key("gameplayLogicalWidth").integer(environment.gameplayLogicalWidth);
                writer.key("gameplayLogicalHeight").integer(environment.gameplayLogicalHeight);
                writer.key("displayScale").integer(environment.displayScale);
                writer.key("requestedRefreshRateHz").number(environment.requestedRefreshRateHz);
                writer.key("observedRefreshRateHz").number(environment.observedRefreshRateHz);
            });
            const PerformanceProvenance& provenance = result.provenance;
            writer.key("provenance").object([&] {
                writer.key("applicationVersion").string(provenance.applicationVersion);
                writer.key("buildNumber").string(provenance.buildNumber);
                writer.key("sourceRevision").string(provenance.sourceRevision);
                if (provenance.sourceWorkingTreeFingerprint)
                    writer.key("sourceWorkingTreeFingerprint").string(*provenance.sourceWorkingTreeFingerprint);
                writer.key("buildConfiguration").string(provenance.buildConfiguration);
                writer.key("xcodeVersion").string(provenance.xcodeVersion);
                writer.key("xcodeBuild").string(provenance.xcodeBuild);
            });
            writer.key("scenarioResults").array(result.scenarioResults, [&](const auto& scenario) {
                this->scenario(scenario);
            });
        });
    }
};

// Reading.

template <RawRepresentable Enum>
Enum enumeration(JsonValue value)
{
    const std::string_view text = value.string();
    if (const std::optional<Enum> result = fromRawValue<Enum>(text))
        return *result;
    throw JsonError(fmt::format("The value \"{}\" names no case.", text));
}

std::string text(const JsonObject& object, std::string_view key)
{
    return std::string(object.at(key).string());
}

std::optional<double> optionalNumber(const JsonObject& object, std::string_view key)
{
    const std::optional<JsonValue> value = object.findNonNull(key);
    return value ? std::optional(value->number()) : std::nullopt;
}

template <class Element, class Read>
std::vector<Element> list(const JsonObject& object, std::string_view key, Read read)
{
    std::vector<Element> elements;
    for (const JsonValue element : object.at(key).array())
        elements.push_back(read(element.object()));
    return elements;
}

PerformanceDurationAggregate aggregate(const JsonObject& object)
{
    return {object.at("p50Seconds").number(), object.at("p95Seconds").number(), object.at("p99Seconds").number(),
            object.at("maxSeconds").number()};
}

std::optional<PerformanceDurationAggregate> optionalAggregate(const JsonObject& object, std::string_view key)
{
    const std::optional<JsonValue> value = object.findNonNull(key);
    return value ? std::optional(aggregate(value->object())) : std::nullopt;
}

PerformanceRenderSelection renderSelection(const JsonObject& object)
{
    return {enumeration<PerformanceRenderSelectionKind>(object.at("kind")),
            RenderQualityConfiguration::decode(object.at("configuration").object())};
}

PerformanceAIWorkCounters workCounters(const JsonObject& object)
{
    return {object.at("lineOfSightQueryCount").integer(), object.at("routeSearchCount").integer(),
            object.at("motionRequestCount").integer(), object.at("motionInteractionPairCount").integer(),
            object.at("acceptedShotCount").integer()};
}

PerformanceFrameSample frameSample(const JsonObject& object)
{
    return {
        .frameIndex = object.at("frameIndex").integer(),
        .cpuFrameSeconds = object.at("cpuFrameSeconds").number(),
        .gpuBackpressureWaitSeconds = object.at("gpuBackpressureWaitSeconds").number(),
        .frameIntervalSeconds = optionalNumber(object, "frameIntervalSeconds"),
        .gpuExecutionSeconds = optionalNumber(object, "gpuExecutionSeconds"),
        .presentationIntervalSeconds = optionalNumber(object, "presentationIntervalSeconds"),
        .commandBufferCompleted = object.at("commandBufferCompleted").boolean(),
        .drawablePresented = object.at("drawablePresented").boolean(),
        .drawableWasAvailable = object.at("drawableWasAvailable").boolean(),
    };
}

PerformanceAIEvidence aiEvidence(const JsonObject& object)
{
    PerformanceAIEvidence evidence;
    evidence.fixtureFingerprint = text(object, "fixtureFingerprint");
    evidence.tickSamples = list<PerformanceAITickSample>(object, "tickSamples", [](const JsonObject& tick) {
        const JsonObject composition = tick.at("activeComposition").object();
        return PerformanceAITickSample{
            .tickID = tick.at("tickID").unsignedInteger(),
            .rendererFrameIndex = tick.at("rendererFrameIndex").integer(),
            .simulationDeltaSeconds = tick.at("simulationDeltaSeconds").number(),
            .elapsedSeconds = tick.at("elapsedSeconds").number(),
            .activeComposition = {composition.at("totalEnemyCount").integer(),
                                  composition.at("mobileEnemyCount").integer(),
                                  composition.at("turretEnemyCount").integer()},
            .workCounters = workCounters(tick.at("workCounters").object()),
        };
    });
    const PerformanceDurationAggregate elapsed = aggregate(object.at("tickElapsedAggregates").object());
    evidence.tickElapsedAggregates = {elapsed.p50Seconds, elapsed.p95Seconds, elapsed.p99Seconds, elapsed.maxSeconds};
    evidence.workCounterTotals = {workCounters(object.at("workCounterTotals").object())};
    evidence.gameplayActivitySamples =
        list<PerformanceGameplayActivitySample>(object, "gameplayActivitySamples", [](const JsonObject& activity) {
            return PerformanceGameplayActivitySample{activity.at("rendererFrameIndex").integer(),
                                                     activity.at("activeEnemyProjectileCount").integer(),
                                                     activity.at("movingEnemyCount").integer(),
                                                     activity.at("processedEnemyProjectileContactCount").integer()};
        });
    return evidence;
}

PerformanceScenarioResult scenarioResult(const JsonObject& object)
{
    PerformanceScenarioResult result;
    const JsonObject scenario = object.at("scenario").object();
    result.scenario = {text(scenario, "name"), scenario.at("version").integer(), text(scenario, "variant")};
    const JsonObject pass = object.at("pass").object();
    result.pass = {enumeration<PerformanceRunMode>(pass.at("mode")), text(pass, "configurationID"),
                   pass.at("repetitionIndex").integer()};
    result.renderSelection = renderSelection(object.at("renderSelection").object());
    result.frameSamples = list<PerformanceFrameSample>(object, "frameSamples", frameSample);
    result.missingDrawableCount = object.at("missingDrawableCount").integer();
    const JsonObject aggregates = object.at("frameAggregates").object();
    result.frameAggregates = {aggregate(aggregates.at("cpuFrameSeconds").object()),
                              aggregate(aggregates.at("gpuBackpressureWaitSeconds").object()),
                              optionalAggregate(aggregates, "frameIntervalSeconds"),
                              optionalAggregate(aggregates, "gpuExecutionSeconds"),
                              optionalAggregate(aggregates, "presentationIntervalSeconds")};
    const JsonObject budget = object.at("frameBudget").object();
    result.frameBudget = {budget.at("targetFrameDurationSeconds").number(), budget.at("missedFrameCount").integer(),
                          budget.at("longestConsecutiveMissedFrameCount").integer(),
                          budget.at("missingDrawableCount").integer()};
    if (const std::optional<JsonValue> workload = object.findNonNull("workloadValidation")) {
        const JsonObject record = workload->object();
        result.workloadValidation = PerformanceWorkloadValidation{
            record.at("requiredCycleCount").integer(), record.at("completedCycleCount").integer(),
            list<PerformanceWorkloadRequirement>(record, "requirements", [](const JsonObject& requirement) {
                return PerformanceWorkloadRequirement{text(requirement, "name"),
                                                      requirement.at("minimumObservedCount").integer(),
                                                      requirement.at("observedCount").integer()};
            })};
    }
    result.isOverload = object.at("isOverload").boolean();
    if (const std::optional<JsonValue> timing = object.findNonNull("timing")) {
        const JsonObject record = timing->object();
        result.timing = PerformanceCaseTiming{
            record.at("runStartedElapsedSeconds").number(), record.at("preparationSeconds").number(),
            record.at("readinessSeconds").number(), record.at("measurementSeconds").number()};
    }
    result.memorySamples = list<PerformanceMemorySample>(object, "memorySamples", [](const JsonObject& sample) {
        return PerformanceMemorySample{sample.at("runElapsedSeconds").number(),
                                       sample.at("residentBytes").unsignedInteger()};
    });
    if (const std::optional<JsonValue> evidence = object.findNonNull("aiEvidence"))
        result.aiEvidence = aiEvidence(evidence->object());
    return result;
}

}  // namespace

std::vector<PerformanceRunInvalidationReason> sortedByRawValue(std::vector<PerformanceRunInvalidationReason> reasons)
{
    std::ranges::sort(reasons, {}, [](auto reason) { return rawValue(reason); });
    reasons.erase(std::unique(reasons.begin(), reasons.end()), reasons.end());
    return reasons;
}

std::string secondsText(double value)
{
    std::string text = fmt::format("{}", value);
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        text += ".0";
    return text;
}

std::string PerformanceRunResult::encode() const
{
    Encoder encoder;
    encoder.run(*this);
    return encoder.writer.take();
}

PerformanceRunResult PerformanceRunResult::decode(std::string_view json)
{
    const JsonReader reader(json);
    const JsonObject root = reader.root().object();
    PerformanceRunResult result;
    result.formatVersion = root.at("formatVersion").integer();
    const std::string_view identifier = root.at("runIdentifier").string();
    const std::optional<Uuid> runIdentifier = Uuid::parse(identifier);
    if (!runIdentifier)
        throw JsonError(fmt::format("The run identifier \"{}\" is not a UUID.", identifier));
    result.runIdentifier = *runIdentifier;
    result.startedAt = root.at("startedAt").number();
    result.status = enumeration<PerformanceRunStatus>(root.at("status"));
    result.mode = enumeration<PerformanceRunMode>(root.at("mode"));
    for (const JsonValue reason : root.at("invalidationReasons").array())
        result.invalidationReasons.push_back(enumeration<PerformanceRunInvalidationReason>(reason));
    result.lowPowerModeEnabled = root.at("lowPowerModeEnabled").boolean();
    result.thermalStateSamples =
        list<PerformanceThermalStateSample>(root, "thermalStateSamples", [](const JsonObject& sample) {
            return PerformanceThermalStateSample{sample.at("frameIndex").integer(),
                                                 enumeration<PerformanceThermalState>(sample.at("state"))};
        });
    result.systemStateSamples =
        list<PerformanceSystemStateSample>(root, "systemStateSamples", [](const JsonObject& sample) {
            return PerformanceSystemStateSample{sample.at("runElapsedSeconds").number(),
                                                enumeration<PerformanceThermalState>(sample.at("thermalState")),
                                                sample.at("lowPowerModeEnabled").boolean()};
        });
    result.renderSelection = vxm::renderSelection(root.at("renderSelection").object());
    const JsonObject environment = root.at("environment").object();
    result.environment = {
        .platform = enumeration<PerformancePlatform>(environment.at("platform")),
        .deviceModelIdentifier = text(environment, "deviceModelIdentifier"),
        .operatingSystemVersion = text(environment, "operatingSystemVersion"),
        .operatingSystemBuild = text(environment, "operatingSystemBuild"),
        .architecture = text(environment, "architecture"),
        .metalDeviceName = text(environment, "metalDeviceName"),
        .metalDeviceRegistryID = environment.at("metalDeviceRegistryID").unsignedInteger(),
        .viewWidthPoints = environment.at("viewWidthPoints").number(),
        .viewHeightPoints = environment.at("viewHeightPoints").number(),
        .drawableWidthPixels = environment.at("drawableWidthPixels").integer(),
        .drawableHeightPixels = environment.at("drawableHeightPixels").integer(),
        .gameplayLogicalWidth = environment.at("gameplayLogicalWidth").integer(),
        .gameplayLogicalHeight = environment.at("gameplayLogicalHeight").integer(),
        .displayScale = environment.at("displayScale").integer(),
        .requestedRefreshRateHz = environment.at("requestedRefreshRateHz").number(),
        .observedRefreshRateHz = environment.at("observedRefreshRateHz").number(),
    };
    const JsonObject provenance = root.at("provenance").object();
    const std::optional<JsonValue> fingerprint = provenance.findNonNull("sourceWorkingTreeFingerprint");
    result.provenance = {
        text(provenance, "applicationVersion"),
        text(provenance, "buildNumber"),
        text(provenance, "sourceRevision"),
        fingerprint ? std::optional(std::string(fingerprint->string())) : std::nullopt,
        text(provenance, "buildConfiguration"),
        text(provenance, "xcodeVersion"),
        text(provenance, "xcodeBuild"),
    };
    result.scenarioResults = list<PerformanceScenarioResult>(root, "scenarioResults", scenarioResult);
    return result;
}

}  // namespace vxm
