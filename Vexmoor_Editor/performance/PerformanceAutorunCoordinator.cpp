#include "Vexmoor_Editor/performance/PerformanceAutorunCoordinator.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSession.h"
#include "Vexmoor_Editor/performance/PerformanceAIEvidence.h"
#include "Vexmoor_Editor/performance/PerformanceErrors.h"
#include "Vexmoor_Editor/performance/PerformanceFrameAggregation.h"
#include "Vexmoor_Editor/presentation/renderer/MetalSceneRenderer.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vxm {
namespace {

using Reason = PerformanceRunInvalidationReason;
using CoordinatorError = PerformanceAutorunCoordinatorError;

/// Truncates towards zero; stops the process for a value that is not finite or lies outside the integers.
Int checkedInt(double value)
{
    if (!std::isfinite(value) || value >= 0x1p63 || value < -0x1p63)
        fatal(fmt::format("Performance autorun cannot convert {} to an integer", value));
    return static_cast<Int>(value);
}

double nonNegative(double seconds)
{
    return seconds >= 0 ? seconds : 0;  // NaN compares false and becomes 0
}

}  // namespace

CoordinatorError CoordinatorError::renderSelectionInvalid(std::string detail)
{
    const std::string message = "Performance autorun render selection is invalid: " + detail;
    return {Case::renderSelectionInvalid, std::move(detail), message};
}

CoordinatorError CoordinatorError::resultAssemblyFailed(std::string detail)
{
    const std::string message = "Performance autorun could not assemble a valid result: " + detail;
    return {Case::resultAssemblyFailed, std::move(detail), message};
}

CoordinatorError CoordinatorError::of(Case errorCase)
{
    switch (errorCase) {
    case Case::requestIsNotAutorun:
        return {errorCase, {}, "Performance autorun coordinator requires a rig autorun request"};
    case Case::presentationGeometryUnavailable:
        return {errorCase, {}, "Performance autorun did not receive authoritative presentation geometry"};
    case Case::missingMetalDevice: return {errorCase, {}, "Performance autorun requires a Metal device"};
    default: fatal("Performance autorun error requires its detail");
    }
}

PerformanceAutorunCoordinator::PerformanceAutorunCoordinator(
    PerformanceRunView& view, PerformanceLaunchRequest request, PerformanceRunMode runMode,
    std::optional<PerformanceRenderSelection> renderSelectionOverride, PerformanceAutorunConfiguration configuration,
    Dependencies dependencies, std::function<void(Outcome)> completion)
    : view(view),
      request(request),
      runMode(runMode),
      renderSelectionOverride(renderSelectionOverride),
      configuration(configuration),
      machine{.warmupDuration = configuration.warmupDuration,
              .measurementDuration = configuration.measurementDuration,
              .maximumMeasurementDuration = configuration.maximumMeasurementDuration,
              .requiredWorkloadCycleCount = configuration.requiredWorkloadCycleCount},
      dependencies_(std::move(dependencies)),
      completion_(std::move(completion))
{
    require(
        dependencies_.monotonicClock && dependencies_.now && dependencies_.bundle && dependencies_.systemInformation,
        "Performance autorun coordinator requires its clocks and environment");
}

PerformanceAutorunCoordinator::~PerformanceAutorunCoordinator() = default;

const PerformanceAutorunPass& PerformanceAutorunCoordinator::currentPass() const
{
    if (passIndex < 0 || passIndex >= static_cast<Int>(passes.size()))
        fatal("Performance autorun has no current execution pass");
    return passes[static_cast<std::size_t>(passIndex)];
}

void PerformanceAutorunCoordinator::invalidate(Reason reason)
{
    if (didComplete)
        return;
    currentCaseFailureReason = reason;
    invalidationReasons.insert(reason);
    if (!initialMetrics) {
        complete(CoordinatorError::of(CoordinatorError::Case::presentationGeometryUnavailable));
        return;
    }
    if (const auto* measuring = std::get_if<PerformanceAutorunState::Measuring>(&machine.state))
        endMeasuredCase(measuring->scenario);
    finishRun();
}

void PerformanceAutorunCoordinator::endMeasuredCase(PerformanceAutorunScenario scenario)
{
    const PerformanceFrameCollector::Snapshot snapshot = collector->snapshot();
    // What the collector noticed belongs to the run as much as what the case's own checks find.
    invalidationReasons.insert(snapshot.invalidationReasons.begin(), snapshot.invalidationReasons.end());
    makeScenarioResult(scenario, snapshot.frameSamples, snapshot.aiTickObservations,
                       snapshot.gameplayActivityObservations, snapshot.missingDrawableCount);
}

void PerformanceAutorunCoordinator::detachSceneObservers()
{
    if (!scene)
        return;
    PerformanceHooks& hooks = scene->performanceHooks();
    hooks.performanceEnemyAITickObserver = nullptr;
    hooks.performanceGameplayActivityObserver = nullptr;
}

void PerformanceAutorunCoordinator::complete(Outcome outcome)
{
    if (std::exchange(didComplete, true))
        return;
    instrumentation.endCase(monotonicNow());
    MetalSceneRenderer* renderer = view.sceneRenderer();
    require(renderer != nullptr, "Performance autorun completion requires a scene renderer");
    renderer->setRenderTelemetryHandler(nullptr);
    renderer->forgetLastDrawTelemetryTime();
    detachSceneObservers();
    if (onComplete)
        onComplete();
    completion_(std::move(outcome));
}

void PerformanceAutorunCoordinator::finishRun()
{
    if (didComplete)
        return;
    // A run that cannot be assembled still ends: an unattended host waits for exactly one outcome.
    if (!initialMetrics) {
        complete(CoordinatorError::of(CoordinatorError::Case::presentationGeometryUnavailable));
        return;
    }
    if (!startedAt || !renderSelection) {
        complete(CoordinatorError::resultAssemblyFailed("the run finished before it started"));
        return;
    }
    const std::optional<PerformanceGraphicsDevice> device = view.device();
    if (!device) {
        complete(CoordinatorError::of(CoordinatorError::Case::missingMetalDevice));
        return;
    }
    MetalSceneRenderer* renderer = view.sceneRenderer();
    require(renderer != nullptr, "Performance autorun completion requires a scene renderer");
    renderer->setRenderTelemetryHandler(nullptr);
    renderer->forgetLastDrawTelemetryTime();
    instrumentation.endCase(monotonicNow());
    detachSceneObservers();

    const GameplayPixelGrid grid(initialMetrics->drawableSize, referenceShortSide);

    std::vector<double> intervals;
    for (const PerformanceScenarioResult& result : scenarioResults) {
        for (const PerformanceFrameSample& sample : result.frameSamples) {
            if (sample.presentationIntervalSeconds && *sample.presentationIntervalSeconds > 0)
                intervals.push_back(*sample.presentationIntervalSeconds);
        }
    }
    if (scenarioResults.size() != passes.size())
        invalidationReasons.insert(Reason::measurementInterrupted);
    double observedRefreshRate = 0;
    if (intervals.empty()) {
        invalidationReasons.insert(Reason::insufficientFrameSamples);
    } else {
        std::ranges::sort(intervals);
        observedRefreshRate = 1 / intervals[intervals.size() / 2];
    }

    const PerformanceEnvironmentCapture capture =
        captureEnvironment(*device, dependencies_.bundle, dependencies_.systemInformation);
    PerformanceRunResult result;
    result.formatVersion = PerformanceRunResult::currentFormatVersion;
    result.runIdentifier = Uuid::random();
    result.startedAt = *startedAt;
    result.invalidationReasons = sortedByRawValue({invalidationReasons.begin(), invalidationReasons.end()});
    result.status = result.invalidationReasons.empty() ? PerformanceRunStatus::complete : PerformanceRunStatus::invalid;
    result.mode = runMode;
    result.lowPowerModeEnabled = dependencies_.processInformation.isLowPowerModeEnabled &&
                                 dependencies_.processInformation.isLowPowerModeEnabled();
    result.thermalStateSamples = thermalStateSamples;
    result.systemStateSamples = systemStateSamples;
    result.renderSelection = *renderSelection;
    const PerformanceRuntimeIdentity& identity = capture.runtimeIdentity;
    result.environment = {
        .platform = identity.platform,
        .deviceModelIdentifier = identity.deviceModelIdentifier,
        .operatingSystemVersion = identity.operatingSystemVersion,
        .operatingSystemBuild = identity.operatingSystemBuild,
        .architecture = identity.architecture,
        .metalDeviceName = identity.metalDeviceName,
        .metalDeviceRegistryID = identity.metalDeviceRegistryID,
        .viewWidthPoints = initialMetrics->viewSize.width,
        .viewHeightPoints = initialMetrics->viewSize.height,
        .drawableWidthPixels = checkedInt(initialMetrics->drawableSize.width),
        .drawableHeightPixels = checkedInt(initialMetrics->drawableSize.height),
        .gameplayLogicalWidth = checkedInt(grid.logicalSize.width),
        .gameplayLogicalHeight = checkedInt(grid.logicalSize.height),
        .displayScale = grid.scale,
        .requestedRefreshRateHz = 60,
        .observedRefreshRateHz = observedRefreshRate,
    };
    const PerformanceProvenanceInput& provenance = dependencies_.provenanceInput;
    result.provenance = {capture.applicationVersion,    capture.buildNumber,
                         provenance.sourceRevision,     provenance.sourceWorkingTreeFingerprint,
                         provenance.buildConfiguration, provenance.xcodeVersion,
                         provenance.xcodeBuild};
    result.scenarioResults = scenarioResults;
    try {
        result.validate();
    } catch (const Error& error) {
        complete(CoordinatorError::resultAssemblyFailed(error.what()));
        return;
    }
    complete(std::move(result));
}

double PerformanceAutorunCoordinator::measuredSeconds() const
{
    return measurementStartedAt ? nonNegative(monotonicNow() - *measurementStartedAt) : 0;
}

void PerformanceAutorunCoordinator::makeScenarioResult(
    PerformanceAutorunScenario scenario, const std::vector<PerformanceFrameSample>& frames,
    const std::vector<EnemyAITickObservation>& ticks,
    const std::vector<PerformanceGameplayActivityObservation>& activity, Int missingDrawableCount)
{
    if (hasAppendedCurrentCase || frames.empty())
        return;
    std::unordered_set<Int> window;
    for (const PerformanceFrameSample& sample : frames)
        window.insert(sample.frameIndex);
    const auto inWindow = [&](std::uint64_t frameID) {
        return frameID <= static_cast<std::uint64_t>(intMax) && window.contains(static_cast<Int>(frameID));
    };
    std::vector<EnemyAITickObservation> caseTicks;
    for (const EnemyAITickObservation& tick : ticks) {
        if (tick.rendererFrameID && inWindow(*tick.rendererFrameID))
            caseTicks.push_back(tick);
    }
    std::vector<PerformanceGameplayActivityObservation> caseActivity;
    for (const PerformanceGameplayActivityObservation& observation : activity) {
        if (inWindow(observation.rendererFrameID))
            caseActivity.push_back(observation);
    }

    const PerformanceCampaignFixture& fixture = PerformanceCampaignFixture::fixture(scenario);
    const PerformanceScenarioIdentity& scenarioIdentity = identity(scenario);
    std::optional<PerformanceAIEvidence> evidence;
    PerformanceWorkloadValidation workload{configuration.requiredWorkloadCycleCount, 0, {}};
    try {
        if (caseTicks.empty() || caseActivity.empty() || !currentFixtureFingerprint) {
            invalidationReasons.insert(Reason::aiGameplayMissingTickSamples);
        } else {
            evidence = makeAIEvidence(*currentFixtureFingerprint, caseTicks, caseActivity);
            validateAIEvidence(*evidence, window, fixture.workload != PerformanceFixtureWorkload::interfaceTransitions);
            workload = workloadValidation(scenario, *evidence);
        }
        if (!workload.isFulfilled())
            invalidationReasons.insert(Reason::workloadRequirementsNotMet);

        const PerformanceAutorunPass& pass = currentPass();
        PerformanceFrameAggregates aggregates = aggregateFrames(frames);
        const double target = 1 / view.preferredFramesPerSecond();
        if (!std::isfinite(target) || target <= 0)
            fatal("Performance scenario target frame duration must be finite and positive; received " +
                  secondsText(target));
        PerformanceScenarioResult result;
        result.scenario = scenarioIdentity;
        result.pass = {runMode, pass.configurationID, pass.repetitionIndex};
        result.renderSelection = pass.renderSelection;
        result.frameSamples = frames;
        result.missingDrawableCount = missingDrawableCount;
        result.frameAggregates = aggregates;
        result.frameBudget = frameBudget(frames, missingDrawableCount, target);
        result.workloadValidation = workload;
        result.isOverload = fixture.workload == PerformanceFixtureWorkload::aiRoutingOverload;
        result.timing = PerformanceCaseTiming{nonNegative(caseStartedAt - runStartedAt), preparationSeconds,
                                              readinessSeconds, measuredSeconds()};
        result.memorySamples = memorySamples;
        result.aiEvidence = std::move(evidence);
        scenarioResults.push_back(std::move(result));
        hasAppendedCurrentCase = true;
    } catch (const Error& error) {
        instrumentation.logAssemblyFailure(scenarioIdentity.name, error.what());
        invalidationReasons.insert(Reason::scenarioStateChanged);
    }
}

PerformanceWorkloadValidation PerformanceAutorunCoordinator::workloadValidation(
    PerformanceAutorunScenario scenario, const PerformanceAIEvidence& evidence) const
{
    const PerformanceCampaignFixture& fixture = PerformanceCampaignFixture::fixture(scenario);
    PerformanceWorkloadValidation validation;
    validation.requiredCycleCount = configuration.requiredWorkloadCycleCount;
    if (aiDriveController)
        validation.completedCycleCount =
            aiDriveController->completedCycleCount(scene ? scene->attemptElapsedTime() : 0);
    Int mostMoving = 0;
    Int mostProjectiles = 0;
    for (const PerformanceGameplayActivitySample& sample : evidence.gameplayActivitySamples) {
        mostMoving = std::max(mostMoving, sample.movingEnemyCount);
        mostProjectiles = std::max(mostProjectiles, sample.activeEnemyProjectileCount);
    }
    const PerformanceAIWorkCounterTotals& totals = evidence.workCounterTotals;
    auto& requirements = validation.requirements;
    requirements = {
        {"measurement milliseconds", checkedInt(configuration.measurementDuration * 1000),
         checkedInt(measuredSeconds() * 1000)},
        {"line-of-sight queries", 1, totals.lineOfSightQueryCount},
        {"motion requests", 1, totals.motionRequestCount},
        {"moving enemies", fixture.minimumMovingEnemyCount, mostMoving},
        {"player displacement in cells", 1, checkedInt(maximumTankDisplacement * 0.0625)},
        {"camera displacement in cells", fixture.cycleContract.minimumCameraTravelCells,
         checkedInt(maximumCameraDisplacement * 0.0625)},
    };
    if (currentCaseFailureReason)
        requirements.push_back({std::string(rawValue(*currentCaseFailureReason)), 1, 0});
    using enum PerformanceFixtureWorkload;
    switch (fixture.workload) {
    case aiCongestion: requirements.push_back({"motion interactions", 1, totals.motionInteractionPairCount}); break;
    case aiRoutingOverload:
        requirements.push_back({"motion interactions", 1, totals.motionInteractionPairCount});
        requirements.push_back({"route searches", 1, totals.routeSearchCount});
        break;
    case representativeCombat:
    case movingRendering:
    case combatBurst:
        requirements.push_back({"accepted shots", 1, totals.acceptedShotCount});
        requirements.push_back({"active enemy projectiles", 1, mostProjectiles});
        break;
    case interfaceTransitions:
        requirements.push_back({"completed manager transitions", 2, managerTransitionsCompleted});
        break;
    }
    return validation;
}

}  // namespace vxm
