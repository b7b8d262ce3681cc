#include "Vexmoor_Editor/runtime/overlay/ManagerMessageInput.h"

#include "Platform/base/Fatal.h"

namespace vxm {
namespace {

bool readManagerAdvanceInput(const PressedKeys& keys)
{
    return heldMenuInput(keys, {.readsEveryController = true}).select;
}

}  // namespace

ManagerMessageInput::ManagerMessageInput(std::shared_ptr<ManagerMessagePresentation> message,
                                         std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                                         std::function<void()> onFocusInputAccepted)
    : message_(std::move(message)),
      soundPlayer_(std::move(soundPlayer)),
      onFocusInputAccepted_(std::move(onFocusInputAccepted))
{
}

void ManagerMessageInput::begin(const PressedKeys& keys)
{
    latches_ = {.isArmed = !readManagerAdvanceInput(keys)};
    refreshManagerAction();
}

void ManagerMessageInput::update(const PressedKeys& keys)
{
    require(!message_->isHidden(), "Manager message gameplay state has no active popup");
    refreshManagerAction();

    const bool isClicked = std::exchange(latches_.isPointerPressPending, false);
    const bool isHeld = readManagerAdvanceInput(keys);
    const bool isPressed = !std::exchange(latches_.wasHeld, isHeld) && isHeld;
    const bool isIdle = !isHeld && !isClicked;

    if (!latches_.isArmed) {
        latches_.isArmed = isIdle;
        return;
    }
    if (!message_->isInteractive())
        return;

    if (isPressed)
        onFocusInputAccepted_();
    if (isPressed || isClicked)
        activate();
    else if (isIdle && message_->canDismiss())
        latches_.isDismissArmed = true;
}

void ManagerMessageInput::activate()
{
    if (message_->canDismiss()) {
        if (!latches_.isDismissArmed)
            return;
        soundPlayer_->play(InterfaceSound::activate);
        message_->dismiss();
    } else if (!message_->isFastTyping()) {
        message_->revealFaster();
        soundPlayer_->play(InterfaceSound::activate);
    }
}

void ManagerMessageInput::typingDidComplete()
{
    if (!latches_.wasHeld)
        latches_.isDismissArmed = true;
}

void ManagerMessageInput::handlePointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (message_->actionButton().handlePointer(phase, samples))
        latches_.isPointerPressPending = true;
}

void ManagerMessageInput::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    latches_.isHovered =
        sample && message_->isInteractive() && message_->actionButton().hitRect().contains(sample->sceneLocation);
    refreshManagerAction();
}

void ManagerMessageInput::setPresentationInputOwner(PresentationInputOwner owner)
{
    latches_.isHovered = false;
    message_->actionButton().cancelPress();
    message_->actionButton().setPresentationInputOwner(owner);
}

void ManagerMessageInput::reset()
{
    latches_ = {};
    message_->actionButton().cancelPress();
}

void ManagerMessageInput::refreshManagerAction()
{
    CRTButtonNode& button = message_->actionButton();
    button.setTitle(message_->canDismiss() ? "RESUME" : "REVEAL FASTER");
    button.setState({.isEnabled = message_->isInteractive(),
                     .isFocused = true,
                     .isHovered = latches_.isHovered,
                     .isPressed = button.pointerIsPressed()});
}

}  // namespace vxm
