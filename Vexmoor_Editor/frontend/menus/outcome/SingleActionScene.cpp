#include "Vexmoor_Editor/frontend/menus/outcome/SingleActionScene.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"

#include <utility>

namespace vxm {

namespace {

constexpr double margin = 24;

}  // namespace

SingleActionScene::SingleActionScene(std::string buttonTitle, std::string buttonName,
                                     std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onFinished)
    : button_(addCRTButton(contentRoot(), std::move(buttonTitle), std::move(buttonName), 1)),
      soundPlayer_(std::move(soundPlayer)),
      onFinished_(std::move(onFinished))
{
    offerAction(true);
}

void SingleActionScene::update(double currentTime)
{
    if (finished_)
        return;
    // The press is read first, so that it acts on the button that the player saw.
    const bool isPressed = acceptsInput() && pollConfirm();
    const bool wasPressed = std::exchange(previousFirePressed_, isPressed);
    const double seconds = timer_.advance(currentTime).capped;
    if (isPressed && !wasPressed) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        activate();
    } else {
        animate(seconds);
    }
}

void SingleActionScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    if (sample)
        setPresentationInputOwner(PresentationInputOwner::pointer);
    CRTButtonNode::State state = button_->state();
    state.isHovered = sample && acceptsInput() && button_->hitRect().contains(sample->sceneLocation);
    button_->setState(state);
}

void SingleActionScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    if (!isActive)
        previousFirePressed_ = false;
}

void SingleActionScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (acceptsInput() && button_->handlePointer(phase, samples))
        activate();
}

void SingleActionScene::activate()
{
    soundPlayer_->play(InterfaceSound::activate);
    performAction();
}

void SingleActionScene::performAction()
{
    finished_ = true;
    onFinished_();
}

Rect SingleActionScene::layoutArea(std::string_view screenName) const
{
    return insetSafeArea(layoutGeometry(screenName), margin, screenName);
}

Rect SingleActionScene::placeActionButton(double fontSize, Point bottomCenter, Size size)
{
    const Size minimum = minimumTargetSize(layoutGeometry("Button"));
    const double width = std::max(size.width, minimum.width);
    const Rect rect{bottomCenter.x - width / 2, bottomCenter.y, width, std::max(size.height, minimum.height)};
    placeButton(*button_, fontSize, rect);
    return rect;
}

void SingleActionScene::offerAction(bool isOffered)
{
    button_->setState({.isEnabled = isOffered, .isFocused = isOffered});
    button_->setHidden(!isOffered);
}

}  // namespace vxm
