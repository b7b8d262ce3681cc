#include "Vexmoor_Editor/performance/PerformanceAutorunDriver.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSession.h"
#include "Vexmoor_Editor/performance/PerformanceFixtureCampaign.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"
#include "Vexmoor_Editor/runtime/overlay/ManagerMessagePresentation.h"

#include <cmath>

namespace vxm {
namespace {

using Reason = PerformanceRunInvalidationReason;
using State = PerformanceAutorunState;

/// Shown if the single-level session ever leaves gameplay, which a fixture never allows.
struct BlankScreen final : Scene, ScenePresentationProviding {
    BlankScreen() : Scene({1, 1}) {}

    ScenePresentation scenePresentation() override
    {
        return {std::static_pointer_cast<Scene>(shared_from_this()), ScenePresentationEffect::none()};
    }
};

/// Beyond these the run has stopped moving, and the watchdog ends it.
constexpr double preparationAllowance = 20;
constexpr double measurementAllowance = 5;
/// Longer than a frame at the slowest rate that a run accepts.
constexpr double dismissKeyHold = 0.1;

bool isSixteenByNine(Size size)
{
    return size.width > 0 && size.height > 0 && std::abs(size.width / size.height - 16.0 / 9.0) < 0.01;
}

}  // namespace

/// Makes the gameplay screen of a fixture session and hands its scene to the run.
class PerformanceAutorunDriver::SceneFactory final : public CampaignSceneFactory {
public:
    explicit SceneFactory(PerformanceAutorunDriver& driver) : driver_(driver) {}

    StartMenu makeStartMenu(Materials, StartMenuActions) override { return {leave(), {}}; }
    CampaignSlots makeCampaignSlots(Materials, const CampaignSlotSummaries&,
                                    std::function<void(CampaignSlotCommand)>) override
    {
        return {leave(), {}};
    }
    Screen makeConfig(Materials, Callback) override { return leave(); }
    Screen makeAbout(Materials, Callback) override { return leave(); }
    Screen makeLevelSummary(Materials, const LevelSummary&, Callback) override { return leave(); }
    Screen makeBriefing(Materials, const MapLevel&, Callback) override { return leave(); }
    Screen makeUpgrades(Materials, const UpgradeSet&, Int, std::function<void(const UpgradeSet&)>) override
    {
        return leave();
    }
    Screen makeGameOver(Materials, Callback) override { return leave(); }
    Screen makeWin(Materials, const std::string&, Callback) override { return leave(); }

    Screen makeGameplay(std::shared_ptr<GameplayHost> host) override
    {
        PerformanceAutorunCoordinator& coordinator = driver_.coordinator_;
        const PerformanceAutorunScenario scenario = coordinator.currentPass().scenario;
        const PerformanceCampaignFixture& fixture = PerformanceCampaignFixture::fixture(scenario);
        auto scene = GameScene::make(std::move(host), RandomGenerator(fixture.randomSeed));
        scene->performanceHooks().performanceDriveInputProvider = [&driver = driver_] { return driver.driveInput(); };
        coordinator.scene = scene;
        return scene;
    }

private:
    Screen leave()
    {
        driver_.coordinator_.invalidationReasons.insert(Reason::aiGameplayTerminalState);
        return std::make_shared<BlankScreen>();
    }

    PerformanceAutorunDriver& driver_;
};

PerformanceAutorunDriver::PerformanceAutorunDriver(PerformanceAutorunCoordinator& coordinator,
                                                   std::shared_ptr<SceneHost> host, FixtureCampaigns campaigns,
                                                   GameServices services)
    : coordinator_(coordinator),
      host_(std::move(host)),
      campaigns_(std::move(campaigns)),
      services_(std::move(services)),
      factory_(std::make_shared<SceneFactory>(*this))
{
}

PerformanceAutorunDriver::~PerformanceAutorunDriver()
{
    if (coordinator_.scene)
        coordinator_.scene->performanceHooks() = {};
}

void PerformanceAutorunDriver::start(const PerformanceRenderSelection& selection)
{
    require(!std::exchange(isStarted_, true), "Performance autorun was started twice");
    PerformanceAutorunCoordinator& run = coordinator_;
    // A run started from the rig's START is as good as one that started itself; only a request without the rig fails.
    if (!run.request.isPerformanceRigEnabled) {
        run.complete(
            PerformanceAutorunCoordinatorError::of(PerformanceAutorunCoordinatorError::Case::requestIsNotAutorun));
        return;
    }
    const PerformanceRenderSelection chosen = run.renderSelectionOverride.value_or(selection);
    if (chosen.kind == PerformanceRenderSelectionKind::recommended &&
        !(chosen.configuration == PerformanceRenderSelection::standardConfiguration())) {
        run.complete(PerformanceAutorunCoordinatorError::renderSelectionInvalid(
            "a recommended selection must use the standard configuration"));
        return;
    }
    run.renderSelection = chosen;
    run.startedAt = run.dependencies().now();
    run.runStartedAt = run.monotonicNow();
    run.machine.state = State::WaitingForPresentationGeometry{0};
    nextGeometryAttemptAt_ = run.runStartedAt;
    poll();
}

std::optional<PerformanceAutorunScenario> PerformanceAutorunDriver::currentScenario() const
{
    if (coordinator_.didComplete || coordinator_.passIndex >= static_cast<Int>(coordinator_.passes.size()))
        return std::nullopt;
    return coordinator_.currentPass().scenario;
}

double PerformanceAutorunDriver::progress() const
{
    const PerformanceAutorunCoordinator& run = coordinator_;
    if (run.passes.empty())
        return 0;
    double withinPass = 0;
    if (const auto* measuring = std::get_if<State::Measuring>(&run.machine.state))
        withinPass =
            std::clamp((run.monotonicNow() - measuring->startedAt) / run.machine.measurementDuration, 0.0, 1.0);
    return std::clamp((static_cast<double>(run.passIndex) + withinPass) / static_cast<double>(run.passes.size()), 0.0,
                      1.0);
}

void PerformanceAutorunDriver::poll()
{
    PerformanceAutorunCoordinator& run = coordinator_;
    if (!isStarted_ || run.didComplete)
        return;
    if (isWatchdogExpired()) {
        run.invalidate(Reason::measurementInterrupted);
        return;
    }
    std::visit(
        [&](const auto& state) {
            using Value = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<Value, State::WaitingForPresentationGeometry>)
                waitForGeometry(state.attempt);
            else if constexpr (std::is_same_v<Value, State::WaitingForAIGameplayReadiness>)
                waitForReadiness(state.attempt);
            else if constexpr (std::is_same_v<Value, State::WarmingUp>) {
                followCase();
                if (run.monotonicNow() - state.startedAt >= run.machine.warmupDuration)
                    beginMeasurement(state.scenario);
            } else if constexpr (std::is_same_v<Value, State::Measuring>)
                measure(state.scenario, state.startedAt);
        },
        run.machine.state);
}

bool PerformanceAutorunDriver::isWatchdogExpired() const
{
    const PerformanceAutorunCoordinator& run = coordinator_;
    if (std::holds_alternative<State::WaitingForPresentationGeometry>(run.machine.state) ||
        std::holds_alternative<State::Finished>(run.machine.state))
        return false;
    const double limit = preparationAllowance + run.configuration.gameplayReadinessTimeout +
                         run.machine.warmupDuration + run.machine.maximumMeasurementDuration + measurementAllowance;
    return run.monotonicNow() - run.caseStartedAt > limit;
}

void PerformanceAutorunDriver::waitForGeometry(Int attempt)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    if (run.monotonicNow() < nextGeometryAttemptAt_)
        return;
    const auto& metrics = host_->sceneRenderer().presentationMetrics();
    if (metrics && isSixteenByNine(metrics->drawableSize) && !host_->isPaused()) {
        if (!run.renderSelection)
            fatal("Performance autorun waits for presentation geometry before its start");
        run.initialMetrics = *metrics;
        displayScale_ = GameplayPixelGrid(metrics->drawableSize, referenceShortSide).scale;
        run.passes = PerformanceAutorunPass::executionPlan(run.runMode, *run.renderSelection, displayScale_);
        run.passIndex = 0;
        beginPass();
        return;
    }
    if (attempt + 1 >= run.configuration.geometryWaitAttemptCount) {
        run.complete(PerformanceAutorunCoordinatorError::of(
            PerformanceAutorunCoordinatorError::Case::presentationGeometryUnavailable));
        return;
    }
    run.machine.state = State::WaitingForPresentationGeometry{attempt + 1};
    nextGeometryAttemptAt_ = run.monotonicNow() + run.configuration.geometryWaitInterval;
}

void PerformanceAutorunDriver::beginPass()
{
    PerformanceAutorunCoordinator& run = coordinator_;
    const PerformanceAutorunPass& pass = run.currentPass();
    const PerformanceCampaignFixture& fixture = PerformanceCampaignFixture::fixture(pass.scenario);
    run.caseStartedAt = run.monotonicNow();
    run.hasAppendedCurrentCase = false;
    run.currentCaseFailureReason.reset();
    run.measurementStartedAt.reset();
    run.initialTankPosition.reset();
    run.initialCameraPosition.reset();
    run.maximumTankDisplacement = 0;
    run.maximumCameraDisplacement = 0;
    run.managerTransitionsCompleted = 0;
    run.managerTransitionStartedAt.reset();
    run.managerDismissalRequested = false;
    run.aiDriveController.emplace(fixture.driveScript);
    run.currentFixtureFingerprint = fixture.fingerprint;
    run.fixtureFingerprints[pass.scenario] = fixture.fingerprint;
    if (run.scene)
        run.scene->performanceHooks() = {};
    run.scene.reset();
    run.session.reset();
    host_->sceneRenderer().setPendingRenderQualityConfiguration(pass.renderSelection.configuration);
    // The game's own quality controls, should they be opened, start from the pass's configuration.
    services_.renderQualityPreferences =
        std::make_shared<InMemoryRenderQualityPreferencesController>(pass.renderSelection.configuration, displayScale_);

    run.campaign = campaigns_(pass.scenario);
    CampaignContext context{.presenter = host_, .scenes = factory_, .campaign = run.campaign, .services = services_};
    CampaignSession::Options options;
    options.startMode = CampaignStartMode::singleLevel(fixture.levelID);
    options.eventHandler = [&run](const CampaignSessionEvent& event) {
        if (event.kind != CampaignSessionEvent::Kind::levelChanged)
            run.invalidationReasons.insert(Reason::aiGameplayTerminalState);
    };
    run.session = std::make_shared<CampaignSession>(std::move(context), std::move(options));
    run.session->start();
    run.preparationSeconds = run.monotonicNow() - run.caseStartedAt;
    run.machine.state = State::WaitingForAIGameplayReadiness{0};
}

void PerformanceAutorunDriver::waitForReadiness(Int attempt)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    const PerformanceAutorunPass& pass = run.currentPass();
    const PerformanceCampaignFixture& fixture = PerformanceCampaignFixture::fixture(pass.scenario);
    const double waited = run.monotonicNow() - run.caseStartedAt - run.preparationSeconds;
    const auto* presentation = host_->sceneRenderer().activePresentation();
    const bool isShown = run.scene && presentation && presentation->contentScene() == run.scene &&
                         !host_->sceneRenderer().isChangingPresentation() && run.scene->allowsContentUpdate();
    if (isShown && run.scene->play().tankAssemblyPhase() == TankAssemblyPhase::complete) {
        if (static_cast<Int>(run.scene->play().combatants().enemies.enemies().size()) != fixture.expectedEnemyCount)
            run.invalidationReasons.insert(Reason::aiGameplayWrongFixture);
        run.readinessSeconds = waited;
        beginWarmUp(pass.scenario);
        return;
    }
    if (waited > run.configuration.gameplayReadinessTimeout) {
        run.invalidate(Reason::aiGameplayReadinessTimedOut);
        return;
    }
    run.machine.state = State::WaitingForAIGameplayReadiness{attempt + 1};
}

void PerformanceAutorunDriver::beginWarmUp(PerformanceAutorunScenario scenario)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    driveController().armedAt = run.monotonicNow();
    driveController().didReleaseInputAfterArming = false;
    installTelemetry();
    run.instrumentation.beginCase(identity(scenario).name, run.monotonicNow());
    run.machine.state = State::WarmingUp{scenario, run.monotonicNow()};
    followCase();
}

void PerformanceAutorunDriver::installTelemetry()
{
    PerformanceAutorunCoordinator& run = coordinator_;
    // The renderer's frames first, so that every observation names a frame that the collector knows.
    const std::shared_ptr<PerformanceFrameCollector> collector = run.collector;
    host_->sceneRenderer().setRenderTelemetryHandler([collector](const auto& event) { collector->record(event); });
    PerformanceHooks& hooks = run.scene->performanceHooks();
    hooks.performanceEnemyAITickObserver = [collector](const auto& tick) { collector->recordAITick(tick); };
    hooks.performanceGameplayActivityObserver = [collector](const auto& activity) {
        collector->recordGameplayActivity(activity);
    };
}

void PerformanceAutorunDriver::removeTelemetry()
{
    coordinator_.detachSceneObservers();
    host_->sceneRenderer().setRenderTelemetryHandler(nullptr);
    host_->sceneRenderer().forgetLastDrawTelemetryTime();
}

void PerformanceAutorunDriver::beginMeasurement(PerformanceAutorunScenario scenario)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    run.collector->reset();
    const double now = run.monotonicNow();
    run.measurementStartedAt = now;
    driveController().measurementStartedAt = run.scene->attemptElapsedTime();
    run.machine.state = State::Measuring{scenario, now};
    sampleSystemState(true);
}

void PerformanceAutorunDriver::measure(PerformanceAutorunScenario scenario, double startedAt)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    followCase();
    if (run.didComplete)
        return;
    sampleSystemState();
    const double elapsed = run.monotonicNow() - startedAt;
    const bool isInterfaceCase =
        PerformanceCampaignFixture::fixture(scenario).workload == PerformanceFixtureWorkload::interfaceTransitions;
    const double attemptTime = run.scene->attemptElapsedTime();
    PerformanceFixtureDriveController& drive = driveController();
    const bool didWork =
        drive.completedCycleCount(std::max(attemptTime, drive.measurementStartedAt.value_or(attemptTime))) >=
            run.machine.requiredWorkloadCycleCount &&
        (!isInterfaceCase || run.managerTransitionsCompleted >= 2);
    if ((elapsed >= run.machine.measurementDuration && didWork) || elapsed >= run.machine.maximumMeasurementDuration)
        endPass(scenario);
}

void PerformanceAutorunDriver::endPass(PerformanceAutorunScenario scenario)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    run.endMeasuredCase(scenario);
    run.measuredFrameCount += run.scenarioResults.empty() || !run.hasAppendedCurrentCase
                                  ? 0
                                  : static_cast<Int>(run.scenarioResults.back().frameSamples.size());
    removeTelemetry();
    run.instrumentation.endCase(run.monotonicNow());
    ++run.passIndex;
    if (run.passIndex >= static_cast<Int>(run.passes.size())) {
        run.machine.state = State::Finished{};
        run.finishRun();
        return;
    }
    beginPass();
}

void PerformanceAutorunDriver::followCase()
{
    PerformanceAutorunCoordinator& run = coordinator_;
    const GameScene& scene = *run.scene;
    const LevelPlay& play = scene.play();
    if (play.attempt().hasEnded()) {
        run.invalidate(Reason::aiGameplayTerminalState);
        return;
    }
    const Point tank = play.combatants().tank.position();
    const Point camera = scene.exactGameplayCameraTranslation();
    if (!run.initialTankPosition || !run.initialCameraPosition) {
        run.initialTankPosition = tank;
        run.initialCameraPosition = camera;
    }
    run.maximumTankDisplacement = std::max(run.maximumTankDisplacement, distance(tank, *run.initialTankPosition));
    run.maximumCameraDisplacement =
        std::max(run.maximumCameraDisplacement, distance(camera, *run.initialCameraPosition));
    const auto expected = PerformanceCampaignFixture::fixture(run.currentPass().scenario).expectedEnemyCount;
    if (static_cast<Int>(play.combatants().enemies.enemies().size()) != expected)
        run.invalidationReasons.insert(Reason::aiGameplayPopulationChanged);
    followManagerMessages();
}

/// Counts each manager message from its first frame until its box has gone, and dismisses it once it can be.
void PerformanceAutorunDriver::followManagerMessages()
{
    PerformanceAutorunCoordinator& run = coordinator_;
    const ManagerMessagePresentation& message = run.scene->overlayScene()->managerMessagePresentation();
    MetalSceneRenderer& renderer = host_->sceneRenderer();
    // The key is held long enough for a frame of the overlay to see it, however often the run is polled.
    if (dismissKeyDownAt_ && run.monotonicNow() - *dismissKeyDownAt_ >= dismissKeyHold) {
        renderer.deliverKey(PresentationKeyEvent{PresentationKey::returnOrEnter, false});
        dismissKeyDownAt_.reset();
    }
    if (message.phase()) {
        owesInputRelease_ = true;
        if (!run.managerTransitionStartedAt)
            run.managerTransitionStartedAt = run.monotonicNow();
        if (message.canDismiss() && !run.managerDismissalRequested) {
            renderer.deliverKey(PresentationKeyEvent{PresentationKey::returnOrEnter, true});
            dismissKeyDownAt_ = run.monotonicNow();
            run.managerDismissalRequested = true;
        }
    } else if (run.managerTransitionStartedAt) {
        ++run.managerTransitionsCompleted;
        run.managerTransitionStartedAt.reset();
        run.managerDismissalRequested = false;
    }
}

void PerformanceAutorunDriver::sampleSystemState(bool force)
{
    PerformanceAutorunCoordinator& run = coordinator_;
    const double now = run.monotonicNow();
    const PerformanceProcessInformation& process = run.dependencies().processInformation;
    if (!force && now - lastMemorySampleAt_ < 1)
        return;
    lastMemorySampleAt_ = now;
    run.lastSystemSampleAt = now;
    const double elapsed = std::max(now - run.runStartedAt, 0.0);
    if (process.residentBytes)
        run.memorySamples.push_back({elapsed, process.residentBytes()});
    const bool lowPower = process.isLowPowerModeEnabled && process.isLowPowerModeEnabled();
    const PerformanceThermalState thermal =
        process.thermalState ? process.thermalState() : PerformanceThermalState::nominal;
    run.systemStateSamples.push_back({elapsed, thermal, lowPower});
    if (lowPower)
        run.invalidationReasons.insert(Reason::lowPowerModeEnabled);
    if (thermal >= PerformanceThermalState::serious)
        run.invalidationReasons.insert(Reason::thermalStateSeriousOrCritical);
}

DriveInput PerformanceAutorunDriver::driveInput()
{
    PerformanceAutorunCoordinator& run = coordinator_;
    if (!run.aiDriveController || !run.aiDriveController->armedAt)
        return {};  // idle through the tank's assembly
    // A player reads the manager's message with the controls let go, so that fire can dismiss it, and gameplay
    // takes controls held through the interruption only once they have been let go.
    if (run.scene && run.scene->overlayScene()->managerMessagePresentation().phase()) {
        owesInputRelease_ = true;
        return {};
    }
    if (std::exchange(owesInputRelease_, false))
        return {};
    PerformanceFixtureDriveController& controller = *run.aiDriveController;
    const auto segment = controller.segmentAt(run.monotonicNow() - *controller.armedAt);
    if (segment.isIdle())
        controller.didReleaseInputAfterArming = true;
    // Fire counts only once everything held before the case has been let go.
    const bool mayFire =
        controller.didReleaseInputAfterArming ||
        !PerformanceCampaignFixture::fixture(run.currentPass().scenario).cycleContract.requiresInputReleaseBeforeFire;
    return {.driveAxis = segment.driveAxis,
            .turnAxis = segment.turnAxis,
            .movementHeld = segment.driveAxis != 0 || segment.turnAxis != 0,
            .fireHeld = segment.fireHeld && mayFire};
}

PerformanceFixtureDriveController& PerformanceAutorunDriver::driveController()
{
    if (!coordinator_.aiDriveController)
        fatal("Performance autorun has no drive controller for its case");
    return *coordinator_.aiDriveController;
}

}  // namespace vxm
