#pragma once

#include "Platform/base/Clock.h"
#include "Platform/base/Error.h"
#include "Vexmoor_Editor/performance/PerformanceEnvironment.h"
#include "Vexmoor_Editor/performance/PerformanceFixtures.h"
#include "Vexmoor_Editor/performance/PerformanceFrameCollector.h"
#include "Vexmoor_Editor/performance/PerformanceRunInstrumentation.h"
#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"

#include <map>
#include <memory>
#include <set>
#include <variant>

namespace vxm {

class CampaignSession;
class GameScene;
class MetalSceneRenderer;
struct PreparedCampaign;

/// What a run needs of the view that it renders into.
class PerformanceRunView {
public:
    virtual ~PerformanceRunView() = default;

    /// Null while the view has none.
    virtual MetalSceneRenderer* sceneRenderer() = 0;
    /// Absent until the view has a graphics device.
    virtual std::optional<PerformanceGraphicsDevice> device() const = 0;
    virtual double preferredFramesPerSecond() const { return 60; }
};

/// Why a run delivered no result.
class PerformanceAutorunCoordinatorError : public Error {
public:
    enum class Case {
        renderSelectionInvalid,
        resultAssemblyFailed,
        requestIsNotAutorun,
        presentationGeometryUnavailable,
        missingMetalDevice,
    };

    static PerformanceAutorunCoordinatorError renderSelectionInvalid(std::string detail);
    static PerformanceAutorunCoordinatorError resultAssemblyFailed(std::string detail);
    static PerformanceAutorunCoordinatorError of(Case errorCase);

    Case errorCase;
    std::string detail;

    bool operator==(const PerformanceAutorunCoordinatorError& other) const
    {
        return errorCase == other.errorCase && detail == other.detail;
    }

private:
    PerformanceAutorunCoordinatorError(Case errorCase, std::string detail, const std::string& message)
        : Error(message), errorCase(errorCase), detail(std::move(detail))
    {
    }
};

/// Where a run is; the numbers are the run's configuration.
struct PerformanceAutorunState {
    struct WaitingForPresentationGeometry {
        Int attempt = 0;
        bool operator==(const WaitingForPresentationGeometry&) const = default;
    };
    struct WaitingForAIGameplayReadiness {
        Int attempt = 0;
        bool operator==(const WaitingForAIGameplayReadiness&) const = default;
    };
    struct WarmingUp {
        PerformanceAutorunScenario scenario;
        double startedAt = 0;
        bool operator==(const WarmingUp&) const = default;
    };
    struct Measuring {
        PerformanceAutorunScenario scenario;
        double startedAt = 0;
        bool operator==(const Measuring&) const = default;
    };
    struct Finished {
        bool operator==(const Finished&) const = default;
    };
    using Value =
        std::variant<WaitingForPresentationGeometry, WaitingForAIGameplayReadiness, WarmingUp, Measuring, Finished>;
};

struct PerformanceAutorunStateMachine {
    PerformanceAutorunState::Value state = PerformanceAutorunState::WaitingForPresentationGeometry{};
    double warmupDuration = 0;
    double measurementDuration = 0;
    double maximumMeasurementDuration = 0;
    Int requiredWorkloadCycleCount = 0;

    bool operator==(const PerformanceAutorunStateMachine&) const = default;
};

/// Runs one scripted characterization and delivers its outcome once: a validated result, or why there is none.
/// The schedule that moves it from case to case is `PerformanceAutorunDriver`'s; this class keeps the run's
/// records, builds each case's result, and assembles the whole.
class PerformanceAutorunCoordinator {
public:
    using Outcome = std::variant<PerformanceRunResult, PerformanceAutorunCoordinatorError>;

    struct Dependencies {
        PerformanceProvenanceInput provenanceInput;
        PerformanceApplicationBundle bundle;
        PerformanceSystemInformation systemInformation;
        PerformanceProcessInformation processInformation;
        /// Seconds since 1970 began.
        std::function<double()> now;
        const Clock* monotonicClock = nullptr;
    };

    PerformanceAutorunCoordinator(PerformanceRunView& view, PerformanceLaunchRequest request,
                                  PerformanceRunMode runMode,
                                  std::optional<PerformanceRenderSelection> renderSelectionOverride,
                                  PerformanceAutorunConfiguration configuration, Dependencies dependencies,
                                  std::function<void(Outcome)> completion);
    ~PerformanceAutorunCoordinator();

    /// Records the reason and ends the run, keeping the case being measured.
    void invalidate(PerformanceRunInvalidationReason reason);
    /// Assembles, validates and delivers the result.
    void finishRun();
    /// Delivers an outcome once, and stops watching the view and the scene.
    void complete(Outcome outcome);
    void detachSceneObservers();

    /// Stops the process when the index lies outside the plan.
    const PerformanceAutorunPass& currentPass() const;
    /// Turns the collector's snapshot of a measured case into its scenario result.
    void makeScenarioResult(PerformanceAutorunScenario scenario, const std::vector<PerformanceFrameSample>& frames,
                            const std::vector<EnemyAITickObservation>& ticks,
                            const std::vector<PerformanceGameplayActivityObservation>& activity,
                            Int missingDrawableCount);
    PerformanceWorkloadValidation workloadValidation(PerformanceAutorunScenario scenario,
                                                     const PerformanceAIEvidence& evidence) const;
    /// Takes the collector's snapshot of the case being measured, adds its reasons to the run's, and builds the
    /// case's result.
    void endMeasuredCase(PerformanceAutorunScenario scenario);

    double monotonicNow() const { return dependencies_.monotonicClock->now(); }

    PerformanceRunView& view;
    const PerformanceLaunchRequest request;
    const PerformanceRunMode runMode;
    const std::optional<PerformanceRenderSelection> renderSelectionOverride;
    const PerformanceAutorunConfiguration configuration;
    const std::shared_ptr<PerformanceFrameCollector> collector = std::make_shared<PerformanceFrameCollector>();
    PerformanceRunInstrumentation instrumentation;
    PerformanceAutorunStateMachine machine;
    std::optional<double> startedAt;
    std::optional<PerformanceRenderSelection> renderSelection;
    std::optional<PresentationMetrics> initialMetrics;
    std::shared_ptr<const PreparedCampaign> campaign;
    std::shared_ptr<CampaignSession> session;
    std::shared_ptr<GameScene> scene;
    std::vector<PerformanceScenarioResult> scenarioResults;
    std::set<PerformanceRunInvalidationReason> invalidationReasons;
    std::vector<PerformanceThermalStateSample> thermalStateSamples;
    Int measuredFrameCount = 0;
    std::optional<PerformanceFixtureDriveController> aiDriveController;
    std::vector<PerformanceAutorunPass> passes;
    Int passIndex = 0;
    std::optional<double> measurementStartedAt;
    std::optional<std::string> currentFixtureFingerprint;
    std::map<PerformanceAutorunScenario, std::string> fixtureFingerprints;
    bool didComplete = false;
    double runStartedAt = 0;
    double caseStartedAt = 0;
    double lastSystemSampleAt = 0;
    std::vector<PerformanceSystemStateSample> systemStateSamples;
    std::vector<PerformanceMemorySample> memorySamples;
    std::optional<Point> initialTankPosition;
    std::optional<Point> initialCameraPosition;
    double maximumTankDisplacement = 0;
    double maximumCameraDisplacement = 0;
    Int managerTransitionsCompleted = 0;
    std::optional<double> managerTransitionStartedAt;
    bool managerDismissalRequested = false;
    bool hasAppendedCurrentCase = false;
    std::optional<PerformanceRunInvalidationReason> currentCaseFailureReason;
    double preparationSeconds = 0;
    double readinessSeconds = 0;
    /// Told when the outcome has been delivered, so that the schedule stops.
    std::function<void()> onComplete;

    const Dependencies& dependencies() const { return dependencies_; }

private:
    /// Seconds since the measurement began, 0 before it and for a time that is negative or not a number.
    double measuredSeconds() const;

    Dependencies dependencies_;
    std::function<void(Outcome)> completion_;
};

}  // namespace vxm
