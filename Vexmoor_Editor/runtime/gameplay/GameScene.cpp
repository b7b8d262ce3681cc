#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"

namespace vxm {

std::shared_ptr<GameScene> GameScene::make(std::shared_ptr<GameplayHost> host, RandomGenerator generator)
{
    return std::make_shared<GameScene>(std::move(host), generator);
}

GameScene::GameScene(std::shared_ptr<GameplayHost> host, RandomGenerator generator)
    : host_(std::move(host)), generator_(generator)
{
    setAnchorPoint({0.5, 0.5});
    layers_.matchGeometry(*this);
}

GameScene::~GameScene() = default;

const std::shared_ptr<GameOverlayScene>& GameScene::overlayScene()
{
    if (!overlay_) {
        overlay_ = std::make_shared<GameOverlayScene>(host_->campaign(), host_->services(),
                                                      std::static_pointer_cast<GameScene>(shared_from_this()));
    }
    return overlay_;
}

const LevelPlay& GameScene::play() const
{
    require(play_ != nullptr, "GameScene has no level before it is presented");
    return *play_;
}

double GameScene::attemptElapsedTime() const
{
    return play_ ? play_->attempt().elapsedTime() : 0;
}

ScenePresentation GameScene::scenePresentation()
{
    return {std::static_pointer_cast<Scene>(shared_from_this()),
            layers_.terrainProjectionScene,
            overlayScene(),
            overlayScene()->managerEffectScene(),
            ScenePresentationEffect::gameplay(),
            ScenePresentationRasterization::native};
}

void GameScene::beginPresentation(const PresentationMetrics& metrics)
{
    require(!play_, "GameScene was presented more than once");
    isPresented_ = true;
    camera_.receivePresentationMetrics(metrics);
    camera_.applyPendingPresentationMetrics();
    setUpScene();
}

void GameScene::setUpScene()
{
    const std::size_t levelCount = host_->campaign()->map.levels.size();
    if (const std::size_t index = host_->currentLevelIndex(); index >= levelCount)
        fatal(fmt::format("Level index {} is out of range for campaign with {} levels", index, levelCount));

    const LevelPlay::Stage stage{
        .host = *host_,
        .delegate = *this,
        .layers = layers_,
        .physics = physicsWorld(),
        .camera = camera_,
        .glitch = glitch_,
        .hooks = hooks_,
        .tankTransitionContainer = overlayScene()->playerTankTransitionPresentationContainer()};
    play_ = std::make_unique<LevelPlay>(stage, generator_);
    physicsWorld().setContactHandler([this](const PhysicsContact& contact) { receiveContact(contact); });
    camera_.placeWorldExactly();
    refreshOverlay();
}

void GameScene::updatePresentationMetrics(const PresentationMetrics& metrics)
{
    require(isPresented_, "GameScene received presentation metrics before it was presented");
    camera_.receivePresentationMetrics(metrics);
}

void GameScene::endPresentation()
{
    require(isPresented_, "GameScene ended a presentation that was not active");
    play_->tearDown();
    isPresented_ = false;
    pauseTransitionIsPending_ = false;
    camera_.endPresentation();
    handshake_ = {};
    pressedKeys_.clear();
}

void GameScene::presentationActivityDidChange(bool isActive)
{
    if (isActive)
        return;
    overlayScene()->openPauseMenu();
    handshake_.dropTelemetryContext();
}

void GameScene::receiveKey(const std::optional<PresentationKeyEvent>& event)
{
    overlayScene()->pauseKeyboardStateDidChange(event);
    pressedKeys_.receive(event);
}

bool GameScene::allowsContentUpdate() const
{
    return !overlay_ || overlay_->isGameplayRunning();
}

bool GameScene::requiresRendererPreparation() const
{
    return camera_.hasPendingGeometry() || pauseTransitionIsPending_;
}

void GameScene::beginRendererPreparation()
{
    require(requiresRendererPreparation(), "Gameplay renderer preparation was requested without pending state");
    handshake_.beginRendererPreparation();
}

void GameScene::update(double currentTime)
{
    camera_.placeWorldExactly();
    camera_.applyPendingPresentationMetrics();
    if (handshake_.isPreparing())
        handshake_.preparationDidUpdate();
    else
        play_->update(handshake_.beginFrame(currentTime));
}

void GameScene::receiveContact(const PhysicsContact& contact)
{
    if (handshake_.isPreparing()) {
        fatal(contact.phase == PhysicsContact::Phase::began
                  ? "Gameplay renderer preparation generated a physics contact"
                  : "Gameplay renderer preparation ended a physics contact");
    }
    play_->enqueueContact(contact);
}

void GameScene::didSimulatePhysics()
{
    if (handshake_.isPreparing())
        handshake_.preparationDidSimulatePhysics();
    else
        play_->didSimulatePhysics(handshake_.frame());
}

void GameScene::didFinishUpdate()
{
    pauseTransitionIsPending_ = false;
    if (handshake_.isPreparing()) {
        handshake_.finishPreparation();
    } else {
        play_->didFinishUpdate();
        handshake_.finishFrame();
    }
    camera_.applyPendingRasterScale();
    refreshOverlay();
}

void GameScene::refreshOverlay()
{
    const std::optional<RadarTargets> targets = play_->radarTargets();
    overlay_->updateHUD(play_->hudState());
    overlay_->updateHintRing(targets ? &*targets : nullptr);
    overlay_->setGameplayCameraTranslation(layers_.worldRoot->position());
}

GameplayLineOfSightState GameScene::lineOfSightSnapshot() const
{
    require(play_ != nullptr, "Gameplay line of sight requires an origin");
    return play_->world().lineOfSightSnapshot();
}

GameplayMusicMix GameScene::gameplayMusicMix() const
{
    return play_ ? play_->musicMix() : GameplayMusicMix::idleMix();
}

void GameScene::gameplayDidPause()
{
    pauseTransitionIsPending_ = true;
    play_->interrupt();
}

void GameScene::gameplayDidResume()
{
    play_->resume();
}

void GameScene::abandonAttempt(PauseConfirmationIntent intent)
{
    if (intent == PauseConfirmationIntent::restart)
        host_->restartCurrentLevel();
    else
        host_->abandonAttempt();
}

DriveInput GameScene::readDriveInput()
{
    if (const auto provider = hooks_.performanceDriveInputProvider)
        return validatedPerformanceDriveInput(provider());
    const DriveInput input = vxm::readDriveInput(pressedKeys_, InputDevices::shared());
    updateHardwareInputOwnership(input);
    return input;
}

/// Once the player drives, the overlay's buttons show focus rather than hover.
void GameScene::updateHardwareInputOwnership(const DriveInput& input)
{
    const bool isActive = input.movementHeld || input.fireHeld;
    if (isActive && !hardwareGameplayInputWasActive_)
        overlay_->setPresentationInputOwner(PresentationInputOwner::focus);
    hardwareGameplayInputWasActive_ = isActive;
}

void GameScene::presentManagerMessage(const std::string& text)
{
    require(allowsContentUpdate(), "Manager message presentation requires running gameplay");
    if (const std::string issues = describeManagerMessageIssues(text); !issues.empty())
        fatal("Manager message presentation received invalid authored text: " + issues);
    play_->interrupt();
    overlay_->beginManagerMessage(text);
}

}  // namespace vxm
