#pragma once

#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayDelegate.h"
#include "Vexmoor_Editor/runtime/overlay/HUDState.h"
#include "Vexmoor_Editor/runtime/rules/GameplayHost.h"

namespace vxm {

/// All of an attempt that is laid out on the screen rather than in the level. It owns the pause state.
///
/// Gameplay begins its presentation first and ends it last, so all of this may be called outside the overlay's own.
class GameOverlayScene : public Scene {
public:
    GameOverlayScene(PreparedCampaignPtr campaign, GameServices services, std::weak_ptr<GameOverlayDelegate> delegate);

    const std::shared_ptr<Scene>& managerEffectScene() const { return managerEffectScene_; }
    /// Its children are placed in the world's coordinates. Gameplay fills, shows and empties it.
    const NodePtr& playerTankTransitionPresentationContainer() const { return transitionContainer_; }

    bool isGameplayRunning() const { return isGameplayRunning_; }
    /// Acts only while gameplay runs, and then tells the delegate.
    void openPauseMenu();
    /// Gameplay must be running. It stands still until the message has been dismissed.
    void beginManagerMessage(const std::string& text);

    void pauseKeyboardStateDidChange(const std::optional<PresentationKeyEvent>& event);
    void setPresentationInputOwner(PresentationInputOwner owner);

    // Called at set-up and on each frame of gameplay.
    void updateHUD(const HUDState& state);
    /// Null hides the ring at once.
    void updateHintRing(const RadarTargets* targets);
    /// Where the world's root is drawn.
    void setGameplayCameraTranslation(Point translation);

private:
    std::weak_ptr<GameOverlayDelegate> delegate_;
    std::shared_ptr<Scene> managerEffectScene_ = std::make_shared<Scene>();
    NodePtr transitionContainer_ = add();
    bool isGameplayRunning_ = true;
};

}  // namespace vxm
