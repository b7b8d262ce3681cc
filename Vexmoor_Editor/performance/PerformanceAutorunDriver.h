#pragma once

#include "Vexmoor_Editor/performance/PerformanceAutorunCoordinator.h"
#include "Vexmoor_Editor/runtime/gameplay/player/DriveInput.h"
#include "Vexmoor_Editor/runtime/rules/GameplayHost.h"

namespace vxm {

class SceneHost;

/// Moves a coordinator's run from case to case: waits for the view's geometry, plays each planned pass on a fresh
/// single-level session of its fixture, warms up, measures, and finishes the run. Call `poll` often, whether or not
/// frames are being drawn: it is also the run's watchdog.
class PerformanceAutorunDriver {
public:
    /// The fixture campaigns, prepared on first use.
    using FixtureCampaigns = std::function<std::shared_ptr<const PreparedCampaign>(PerformanceAutorunScenario)>;

    PerformanceAutorunDriver(PerformanceAutorunCoordinator& coordinator, std::shared_ptr<SceneHost> host,
                             FixtureCampaigns campaigns, GameServices services);
    ~PerformanceAutorunDriver();

    /// Begins the run with the rig's render selection.
    void start(const PerformanceRenderSelection& selection);
    void poll();

    /// The scenario of the pass being played, while one is.
    std::optional<PerformanceAutorunScenario> currentScenario() const;
    /// From 0 to 1 over the whole plan.
    double progress() const;

private:
    class SceneFactory;

    void waitForGeometry(Int attempt);
    void beginPass();
    void waitForReadiness(Int attempt);
    void beginWarmUp(PerformanceAutorunScenario scenario);
    void beginMeasurement(PerformanceAutorunScenario scenario);
    void measure(PerformanceAutorunScenario scenario, double startedAt);
    void endPass(PerformanceAutorunScenario scenario);
    void installTelemetry();
    void removeTelemetry();
    void followCase();
    void followManagerMessages();
    void sampleSystemState(bool force = false);
    DriveInput driveInput();
    bool isWatchdogExpired() const;
    /// The current case's, from its pass on.
    PerformanceFixtureDriveController& driveController();

    PerformanceAutorunCoordinator& coordinator_;
    std::shared_ptr<SceneHost> host_;
    FixtureCampaigns campaigns_;
    GameServices services_;
    std::shared_ptr<SceneFactory> factory_;
    double nextGeometryAttemptAt_ = 0;
    /// The gameplay pixel grid's scale, once the presentation geometry is known.
    Int displayScale_ = 1;
    double lastMemorySampleAt_ = -infinity;
    bool isStarted_ = false;
    std::optional<double> dismissKeyDownAt_;
    bool owesInputRelease_ = false;
};

}  // namespace vxm
