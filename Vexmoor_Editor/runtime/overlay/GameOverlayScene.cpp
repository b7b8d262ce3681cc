#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/runtime/effects/HintRingNode.h"
#include "Vexmoor_Editor/runtime/overlay/HUDNode.h"
#include "Vexmoor_Editor/runtime/overlay/ManagerMessageInput.h"
#include "Vexmoor_Editor/runtime/overlay/PauseController.h"

namespace vxm {
namespace {

/// Under the instruments.
constexpr double transitionZPosition = -100;
/// Between the message box and the safe area's edges, and between it and the clock.
constexpr double messageMargin = 8;

void makeCenteredAndClear(Scene& scene)
{
    scene.setAnchorPoint({0.5, 0.5});
    scene.setBackgroundColor(Color::clear());
}

}  // namespace

GameOverlayScene::GameOverlayScene(PreparedCampaignPtr campaign, GameServices services,
                                   std::weak_ptr<GameOverlayDelegate> delegate)
    : campaign_(std::move(campaign)),
      delegate_(std::move(delegate)),
      cameraNode_(add()),
      transitionContainer_(cameraNode_->add()),
      hud_(cameraNode_->add<HUDNode>(campaign_)),
      hintRing_(cameraNode_->add<HintRingNode>(campaign_->gameplayAssets)),
      managerEffectScene_(std::make_shared<Scene>()),
      message_(managerEffectScene_->add<ManagerMessagePresentation>())
{
    makeCenteredAndClear(*this);
    makeCenteredAndClear(*managerEffectScene_);
    transitionContainer_->setZPosition(transitionZPosition);
    transitionContainer_->setHidden(true);

    const auto acceptFocusInput = [this] { setPresentationInputOwner(PresentationInputOwner::focus); };
    messageInput_ = std::make_unique<ManagerMessageInput>(message_, services.interfaceSoundPlayer, acceptFocusInput);
    pause_ = std::make_unique<PauseController>(
        add<PausePresentation>(campaign_->gameplayAssets.pauseTexture), std::move(services),
        PauseController::Handlers{
            .onFocusInputAccepted = acceptFocusInput,
            .onStateChanged = [this](GameplayPauseState oldState) { pauseStateDidChange(oldState); },
            .onConfirmed = [this](PauseConfirmationIntent intent) { abandonAttempt(intent); }});
}

GameOverlayScene::~GameOverlayScene() = default;

GameplayPauseState GameOverlayScene::pauseState() const
{
    return pause_->state();
}

void GameOverlayScene::openPauseMenu()
{
    pause_->openPauseMenu();
}

void GameOverlayScene::beginManagerMessage(const std::string& text)
{
    require(isGameplayRunning(), "Manager message presentation requires running gameplay");
    message_->begin(text, campaign_->gameplayAssets.messageBoxTexture, campaign_->shaders.crtSubtree);
    layoutManagerMessage();
    pause_->setShowsManagerMessage(true);
    messageInput_->begin(pause_->pressedKeys());
}

void GameOverlayScene::pauseKeyboardStateDidChange(const std::optional<PresentationKeyEvent>& event)
{
    pause_->handleKeyEvent(event);
}

void GameOverlayScene::setPresentationInputOwner(PresentationInputOwner owner)
{
    if (inputSession_)
        inputSession_->setOwner(owner);
    else
        presentationInputOwnerDidChange(owner);
}

void GameOverlayScene::updateHUD(const HUDState& state)
{
    hud_->show(state);
}

void GameOverlayScene::updateHintRing(const RadarTargets* targets)
{
    if (!targets) {
        hintRing_->hideHintRing();
        return;
    }
    hintRing_->updateHintPips(HintRingNode::hintSectors(targets->objectives, targets->tank),
                              HintRingNode::hintSectors(targets->enemies, targets->tank));
}

void GameOverlayScene::beginPresentation(const PresentationMetrics& metrics)
{
    require(!isPresented_, "Game overlay was presented more than once without ending its prior presentation");
    require(!delegate_.expired(), "Game overlay lost its gameplay scene before presentation");
    isPresented_ = true;
    applyMetrics(metrics);
}

void GameOverlayScene::updatePresentationMetrics(const PresentationMetrics& metrics)
{
    require(isPresented_, "Game overlay received presentation metrics before it was presented");
    pendingMetrics_ = metrics;
}

void GameOverlayScene::endPresentation()
{
    require(isPresented_, "Game overlay ended a presentation that was not active");
    isPresented_ = false;
    isPreparing_ = false;
    pendingMetrics_.reset();
    pause_->resetInteraction();
    messageInput_->reset();
    message_->reset();
}

void GameOverlayScene::beginRendererPreparation()
{
    require(pendingMetrics_.has_value(), "Game overlay renderer preparation was requested without pending geometry");
    require(!isPreparing_, "Game overlay renderer preparation overlapped another update");
    isPreparing_ = true;
}

void GameOverlayScene::receivePointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (phase == PresentationPointerPhase::began && !samples.empty()) {
        const bool isTouch = std::ranges::any_of(samples, [](const PresentationPointerSample& sample) {
            return sample.kind == PresentationPointerKind::direct;
        });
        setPresentationInputOwner(isTouch ? PresentationInputOwner::touch : PresentationInputOwner::pointer);
    }
    if (pauseState() == GameplayPauseState::managerMessage)
        messageInput_->handlePointer(phase, samples);
    else
        pause_->handlePointer(phase, samples);
}

void GameOverlayScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    if (sample)
        setPresentationInputOwner(PresentationInputOwner::pointer);
    pause_->updateHover(sample);
    messageInput_->updateHover(sample);
}

void GameOverlayScene::attachPresentationInputSession(std::shared_ptr<PresentationInputSession> session)
{
    inputSession_ = std::move(session);
    presentationInputOwnerDidChange(inputSession_->owner());
}

void GameOverlayScene::presentationInputOwnerDidChange(PresentationInputOwner owner)
{
    if (std::exchange(inputOwner_, owner) == owner)
        return;
    pause_->setPresentationInputOwner(owner);
    messageInput_->setPresentationInputOwner(owner);
}

void GameOverlayScene::presentationActivityDidChange(bool isActive)
{
    if (isActive)
        return;
    pause_->presentationDidBecomeInactive();
    messageInput_->reset();
}

void GameOverlayScene::updateBeforeContent()
{
    if (pauseState() == GameplayPauseState::managerMessage)
        messageInput_->update(pause_->pressedKeys());
    else
        pause_->update();
}

void GameOverlayScene::update(double currentTime)
{
    if (const auto metrics = std::exchange(pendingMetrics_, std::nullopt))
        applyMetrics(*metrics);
    synchronizePlayerTankTransition();
    if (!std::exchange(isPreparing_, false))
        advanceManagerMessage(currentTime);
}

void GameOverlayScene::applyMetrics(const PresentationMetrics& metrics)
{
    metrics_ = metrics;
    setSize(referenceResolution(metrics.viewSize, 1));
    managerEffectScene_->setSize(size());

    // Each of the three keeps clear of the one before it.
    const PresentationSceneGeometry geometry(*this, metrics);
    pause_->layout(geometry);
    hud_->layout(geometry.safeRect, pause_->presentation().statusRowOrigin());
    layoutManagerMessage();
}

void GameOverlayScene::layoutManagerMessage()
{
    if (!metrics_ || message_->isHidden())
        return;
    const PresentationSceneGeometry geometry(*this, *metrics_);
    const Rect inner = geometry.safeRect.inset(messageMargin, messageMargin);
    const double bottom = hud_->clockFrame().maxY() + messageMargin;
    message_->layout(Rect::fromEdges(inner.minX(), bottom, inner.maxX(), inner.maxY()), minimumTargetSize(geometry));
}

/// Makes a point of the world inside the container cover the pixels that it covers in the gameplay layer.
void GameOverlayScene::synchronizePlayerTankTransition()
{
    if (!metrics_)
        fatal("Game overlay player tank transition synchronization requires a gameplay scene and presentation metrics");
    const Size drawable = metrics_->drawableSize;
    const GameplayPixelGrid grid(drawable);
    const Size unitsPerPixel{size().width / drawable.width, size().height / drawable.height};
    const Vector offCenter =
        Rect::at(grid.letterboxOffset, grid.contentSize).center() - Rect::at({}, drawable).center();

    transitionContainer_->setScale(unitsPerPixel.width * grid.scale, unitsPerPixel.height * grid.scale);
    transitionContainer_->setPosition({unitsPerPixel.width * (offCenter.dx + grid.scale * cameraTranslation_.x),
                                       unitsPerPixel.height * (offCenter.dy + grid.scale * cameraTranslation_.y)});
}

void GameOverlayScene::advanceManagerMessage(double currentTime)
{
    switch (message_->update(currentTime)) {
    case ManagerMessagePresentation::Event::none: break;
    case ManagerMessagePresentation::Event::typingCompleted: messageInput_->typingDidComplete(); break;
    case ManagerMessagePresentation::Event::releaseCompleted:
        message_->reset();
        messageInput_->reset();
        pause_->setShowsManagerMessage(false);
        break;
    }
}

void GameOverlayScene::pauseStateDidChange(GameplayPauseState oldState)
{
    cameraNode_->setSpeed(isGameplayRunning() ? 1 : 0);
    const auto delegate = delegate_.lock();
    if (!delegate)
        return;
    if (isGameplayRunning())
        delegate->gameplayDidResume();
    else if (oldState == GameplayPauseState::running && pauseState() == GameplayPauseState::pauseMenu)
        delegate->gameplayDidPause();
}

void GameOverlayScene::abandonAttempt(PauseConfirmationIntent intent)
{
    if (const auto delegate = delegate_.lock())
        delegate->abandonAttempt(intent);
}

}  // namespace vxm
