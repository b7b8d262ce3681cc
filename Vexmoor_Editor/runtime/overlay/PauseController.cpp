#include "Vexmoor_Editor/runtime/overlay/PauseController.h"

namespace vxm {
namespace {

constexpr MenuInputOptions pauseInputOptions{.controls = {.up = true, .down = true, .select = true, .cancel = true},
                                             .buttonBCancels = false};
/// The other controls drive and fire while gameplay runs, so they cannot be waited for.
constexpr MenuInput armingWhileRunning{.cancel = true};

constexpr double configPanelZ = 20;
constexpr double configPanelMargin = 8;

}  // namespace

PauseController::PauseController(std::shared_ptr<PausePresentation> presentation, GameServices services,
                                 Handlers handlers)
    : presentation_(std::move(presentation)),
      services_(std::move(services)),
      handlers_(std::move(handlers)),
      input_(pauseInputOptions)
{
}

void PauseController::openPauseMenu()
{
    if (state_ == GameplayPauseState::running)
        changeState(GameplayPauseState::pauseMenu);
}

void PauseController::setShowsManagerMessage(bool shows)
{
    changeState(shows ? GameplayPauseState::managerMessage : GameplayPauseState::running);
}

void PauseController::layout(const PresentationSceneGeometry& geometry)
{
    geometry_ = geometry;
    pointer_.reset();
    presentation_->layout(geometry);
    layoutConfigPanel();
    refreshPauseButtons();
}

void PauseController::update()
{
    switch (state_) {
    case GameplayPauseState::running:
        if (input_.poll(input_.held(pressedKeys_), armingWhileRunning).cancel) {
            handlers_.onFocusInputAccepted();
            performPauseAction(PauseAction::pause);
        }
        break;
    case GameplayPauseState::pauseMenu:
    case GameplayPauseState::confirmation: handleMenuPresses(input_.poll(pressedKeys_)); break;
    case GameplayPauseState::config:
        if (configPanel_)
            configPanel_->update();
        break;
    case GameplayPauseState::managerMessage: break;
    }
}

void PauseController::handleKeyEvent(const std::optional<PresentationKeyEvent>& event)
{
    pressedKeys_.receive(event);
    if (configPanel_)
        configPanel_->handleKeyEvent(event);
}

void PauseController::handlePointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (state_ == GameplayPauseState::config) {
        if (configPanel_)
            configPanel_->handleDirectPointer(phase, samples);
        return;
    }

    const auto outcome =
        pointer_.handle(phase, samples, [&](Point location) { return presentation_->pauseAction(location); });
    if (outcome.didChange)
        refreshPauseButtons();
    if (outcome.activated)
        performPauseAction(*outcome.activated);
}

void PauseController::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    if (configPanel_)
        configPanel_->updateHover(state_ == GameplayPauseState::config ? sample : std::nullopt);
    if (pointer_.setHovered(sample ? presentation_->pauseAction(sample->sceneLocation) : std::nullopt))
        refreshPauseButtons();
}

void PauseController::setPresentationInputOwner(PresentationInputOwner owner)
{
    owner_ = owner;
    pointer_.reset();
    if (configPanel_)
        configPanel_->updateHover(std::nullopt);
    propagateInputOwner(owner, *presentation_);
    refreshPauseButtons();
}

void PauseController::presentationDidBecomeInactive()
{
    pointer_.reset();
    input_.disarm();
    if (configPanel_)
        configPanel_->presentationActivityDidChange(false);
    refreshPauseButtons();
}

void PauseController::resetInteraction()
{
    presentationDidBecomeInactive();
    pressedKeys_.clear();
    if (const auto panel = std::exchange(configPanel_, nullptr))
        panel->removeFromParent();
}

void PauseController::handleMenuPresses(const MenuInput& pressed)
{
    if (pressed.up || pressed.down) {
        handlers_.onFocusInputAccepted();
        moveFocus(pressed.up ? -1 : 1);
    }
    // Only a confirmation can be cancelled; the menu itself closes through RESUME.
    if (pressed.cancel && state_ == GameplayPauseState::confirmation) {
        handlers_.onFocusInputAccepted();
        changeState(GameplayPauseState::pauseMenu, pauseAction(intent_));
    } else if (pressed.select) {
        handlers_.onFocusInputAccepted();
        performPauseAction(focus_);
    }
}

void PauseController::moveFocus(int offset)
{
    pointer_.clearHover();
    const std::vector<PauseAction> order = presentation_->focusOrder();
    const auto index = std::ranges::find(order, focus_) - order.begin() + offset;
    if (index >= 0 && index < std::ssize(order)) {
        focus_ = order[static_cast<std::size_t>(index)];
        services_.interfaceSoundPlayer->play(InterfaceSound::focus);
    }
    refreshPauseButtons();
}

void PauseController::performPauseAction(PauseAction action)
{
    services_.interfaceSoundPlayer->play(InterfaceSound::activate);
    switch (action) {
    case PauseAction::pause: openPauseMenu(); break;
    case PauseAction::continueGame: changeState(GameplayPauseState::running); break;
    case PauseAction::restart: confirmOrAsk(PauseConfirmationIntent::restart); break;
    case PauseAction::config:
        openConfigPanel();
        changeState(GameplayPauseState::config);
        break;
    case PauseAction::quit: confirmOrAsk(PauseConfirmationIntent::quit); break;
    case PauseAction::cancelConfirmation: changeState(GameplayPauseState::pauseMenu, pauseAction(intent_)); break;
    }
}

void PauseController::confirmOrAsk(PauseConfirmationIntent intent)
{
    if (state_ == GameplayPauseState::confirmation) {
        handlers_.onConfirmed(intent);
        return;
    }
    intent_ = intent;
    changeState(GameplayPauseState::confirmation, PauseAction::cancelConfirmation);
}

void PauseController::changeState(GameplayPauseState state, PauseAction focus)
{
    const GameplayPauseState oldState = std::exchange(state_, state);
    focus_ = focus;
    // The input that caused the change must not act again before it is released.
    pointer_.reset();
    input_.disarm();
    refreshPauseButtons();
    handlers_.onStateChanged(oldState);
}

void PauseController::openConfigPanel()
{
    if (!configPanel_) {
        configPanel_ = presentation_->add<ConfigPanel>(
            services_.feedbackPreferences, services_.renderQualityPreferences, services_.interfaceSoundPlayer,
            handlers_.onFocusInputAccepted,
            [this] { changeState(GameplayPauseState::pauseMenu, PauseAction::config); });
        configPanel_->setZPosition(configPanelZ);
        propagateInputOwner(owner_, *configPanel_);
        layoutConfigPanel();
    }
    configPanel_->resetFocusAndInput();
}

void PauseController::layoutConfigPanel()
{
    if (configPanel_ && geometry_)
        configPanel_->layout(*geometry_, configPanelMargin, configPanelMargin);
}

void PauseController::refreshPauseButtons()
{
    presentation_->show({.state = state_,
                         .intent = intent_,
                         .focused = focus_,
                         .hovered = pointer_.hovered(),
                         .pressed = pointer_.pressed()});
    if (configPanel_)
        configPanel_->setHidden(state_ != GameplayPauseState::config);
}

}  // namespace vxm
