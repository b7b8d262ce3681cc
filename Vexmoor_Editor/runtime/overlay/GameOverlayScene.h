#pragma once

#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayDelegate.h"
#include "Vexmoor_Editor/runtime/overlay/HUDState.h"
#include "Vexmoor_Editor/runtime/rules/GameplayHost.h"

namespace vxm {

class HintRingNode;
class HUDNode;
class ManagerMessageInput;
class ManagerMessagePresentation;
class PauseController;

/// All of an attempt that is laid out on the screen rather than in the level. It owns the pause state.
///
/// Gameplay begins its presentation first and ends it last, so all of this may be called outside the overlay's own.
class GameOverlayScene : public Scene,
                         public PresentedSceneLifecycle,
                         public PresentationRendererPreparationProviding,
                         public PresentationPointerReceiving,
                         public PresentationHoverReceiving,
                         public PresentationInputSessionReceiving,
                         public PresentationActivityReceiving,
                         public PresentationPreContentUpdating {
public:
    GameOverlayScene(PreparedCampaignPtr campaign, GameServices services, std::weak_ptr<GameOverlayDelegate> delegate);
    ~GameOverlayScene() override;

    /// Holds the message box alone, which is drawn in a layer of its own.
    const std::shared_ptr<Scene>& managerEffectScene() const { return managerEffectScene_; }
    const ManagerMessagePresentation& managerMessagePresentation() const { return *message_; }
    /// Its children are placed in the world's coordinates. Gameplay fills, shows and empties it.
    const NodePtr& playerTankTransitionPresentationContainer() const { return transitionContainer_; }

    GameplayPauseState pauseState() const;
    bool isGameplayRunning() const { return pauseState() == GameplayPauseState::running; }
    /// Acts only while gameplay runs, and then tells the delegate.
    void openPauseMenu();
    /// Gameplay must be running. It stands still until the message has been dismissed.
    void beginManagerMessage(const std::string& text);

    void pauseKeyboardStateDidChange(const std::optional<PresentationKeyEvent>& event);
    PresentationInputOwner presentationInputOwner() const { return inputOwner_; }
    void setPresentationInputOwner(PresentationInputOwner owner);

    // Called at set-up and on each frame of gameplay.
    void updateHUD(const HUDState& state);
    /// Null hides the ring at once.
    void updateHintRing(const RadarTargets* targets);
    /// Where the world's root is drawn.
    void setGameplayCameraTranslation(Point translation) { cameraTranslation_ = translation; }

    void beginPresentation(const PresentationMetrics& metrics) override;
    void updatePresentationMetrics(const PresentationMetrics& metrics) override;
    void endPresentation() override;
    bool requiresRendererPreparation() const override { return pendingMetrics_.has_value(); }
    void beginRendererPreparation() override;
    void receivePointer(PresentationPointerPhase phase, std::span<const PresentationPointerSample> samples) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void attachPresentationInputSession(std::shared_ptr<PresentationInputSession> session) override;
    void presentationInputOwnerDidChange(PresentationInputOwner owner) override;
    void presentationActivityDidChange(bool isActive) override;
    void updateBeforeContent() override;
    void update(double currentTime) override;

private:
    void applyMetrics(const PresentationMetrics& metrics);
    void layoutManagerMessage();
    void synchronizePlayerTankTransition();
    void advanceManagerMessage(double currentTime);
    void pauseStateDidChange(GameplayPauseState oldState);
    void abandonAttempt(PauseConfirmationIntent intent);

    PreparedCampaignPtr campaign_;
    std::weak_ptr<GameOverlayDelegate> delegate_;

    /// Its actions stand still with gameplay.
    NodePtr cameraNode_;
    NodePtr transitionContainer_;
    std::shared_ptr<HUDNode> hud_;
    std::shared_ptr<HintRingNode> hintRing_;
    std::shared_ptr<Scene> managerEffectScene_;
    std::shared_ptr<ManagerMessagePresentation> message_;
    std::unique_ptr<ManagerMessageInput> messageInput_;
    std::unique_ptr<PauseController> pause_;

    std::optional<PresentationMetrics> metrics_;
    std::optional<PresentationMetrics> pendingMetrics_;
    bool isPresented_ = false;
    bool isPreparing_ = false;
    Point cameraTranslation_;
    std::shared_ptr<PresentationInputSession> inputSession_;
    PresentationInputOwner inputOwner_ = PresentationInputOwner::focus;
};

}  // namespace vxm
