#pragma once

#include "Vexmoor_Editor/presentation/crt/ConfigPanel.h"
#include "Vexmoor_Editor/runtime/overlay/PausePresentation.h"
#include "Vexmoor_Editor/runtime/rules/GameplayHost.h"

namespace vxm {

/// The pause state, and the input that moves it between play, the menu, the settings and a confirmation.
class PauseController {
public:
    struct Handlers {
        /// Runs before any key or controller input takes effect.
        std::function<void()> onFocusInputAccepted;
        std::function<void(GameplayPauseState oldState)> onStateChanged;
        std::function<void(PauseConfirmationIntent)> onConfirmed;
    };

    PauseController(std::shared_ptr<PausePresentation> presentation, GameServices services, Handlers handlers);
    PauseController(const PauseController&) = delete;
    PauseController& operator=(const PauseController&) = delete;

    GameplayPauseState state() const { return state_; }
    const PausePresentation& presentation() const { return *presentation_; }
    const PressedKeys& pressedKeys() const { return pressedKeys_; }

    /// Acts only while gameplay runs.
    void openPauseMenu();
    /// Moves between `running` and `managerMessage`.
    void setShowsManagerMessage(bool shows);

    void layout(const PresentationSceneGeometry& geometry);

    /// One frame of keyboard and controller input.
    void update();
    void handleKeyEvent(const std::optional<PresentationKeyEvent>& event);
    void handlePointer(PresentationPointerPhase phase, PointerSamples samples);
    void updateHover(const std::optional<PresentationHoverSample>& sample);
    void setPresentationInputOwner(PresentationInputOwner owner);
    void presentationDidBecomeInactive();
    /// Forgets all input and drops the settings panel.
    void resetInteraction();

private:
    void handleMenuPresses(const MenuInput& pressed);
    void moveFocus(int offset);
    void performPauseAction(PauseAction action);
    void confirmOrAsk(PauseConfirmationIntent intent);
    void changeState(GameplayPauseState state, PauseAction focus = PauseAction::continueGame);
    void openConfigPanel();
    void layoutConfigPanel();
    void refreshPauseButtons();

    std::shared_ptr<PausePresentation> presentation_;
    GameServices services_;
    Handlers handlers_;
    std::optional<PresentationSceneGeometry> geometry_;
    /// Made when it is first opened.
    std::shared_ptr<ConfigPanel> configPanel_;

    GameplayPauseState state_ = GameplayPauseState::running;
    PauseConfirmationIntent intent_ = PauseConfirmationIntent::restart;
    PauseAction focus_ = PauseAction::continueGame;

    PresentationInputOwner owner_ = PresentationInputOwner::focus;
    PointerTracker<PauseAction> pointer_;
    PressedKeys pressedKeys_;
    MenuInputSampler input_;
};

}  // namespace vxm
