#include "Vexmoor_Editor/presentation/renderer/SceneInput.h"

#include "Vexmoor_Editor/presentation/renderer/MetalSceneRenderer.h"

#include <utility>

namespace vxm {

SceneInput::SceneInput(MetalSceneRenderer& renderer, std::function<void()> didGesture)
    : renderer_(renderer), didGesture_(std::move(didGesture))
{
}

std::optional<Point> SceneInput::sceneLocation(Point viewLocation, const Scene& scene) const
{
    const auto& metrics = renderer_.presentationMetrics();
    if (!metrics || metrics->viewSize != viewSize_)
        return std::nullopt;
    const double u = viewLocation.x / viewSize_.width;
    const double v = 1 - viewLocation.y / viewSize_.height;
    return Point{(u - scene.anchorPoint().x) * scene.size().width, (v - scene.anchorPoint().y) * scene.size().height};
}

void SceneInput::mouseDown(Point location)
{
    releaseActivePointers();  // another program's grab can swallow a release
    const PresentationPointerID id{++lastPointerID_};
    renderer_.deliverHover(std::nullopt);
    isButtonDown_ = true;
    activePointer_ = pointerSample(location, id);
    if (const auto sample = activePointer_) {
        didGesture_();
        deliver(PresentationPointerPhase::began, *sample);
    }
}

void SceneInput::mouseMoved(Point location)
{
    if (!isButtonDown_) {
        deliverHover(location);
    } else if (activePointer_) {
        if (const auto sample = pointerSample(location, activePointer_->id)) {
            activePointer_ = sample;
            deliver(PresentationPointerPhase::moved, *sample);
        } else {
            releaseActivePointers();
        }
    }
}

void SceneInput::mouseUp(Point location)
{
    isButtonDown_ = false;
    if (!activePointer_)
        return;
    if (const auto sample = pointerSample(location, activePointer_->id)) {
        activePointer_.reset();
        deliver(PresentationPointerPhase::ended, *sample);
        deliverHover(location);
    } else {
        releaseActivePointers();
    }
}

void SceneInput::mouseExited()
{
    renderer_.deliverHover(std::nullopt);
}

void SceneInput::scroll(Point location, double delta, bool isLineBased)
{
    const auto scene = renderer_.currentScrollReceiver();
    if (!scene || delta == 0)
        return;
    if (const auto inScene = sceneLocation(location, *scene))
        renderer_.deliverScroll({location, *inScene, delta, isLineBased});
}

void SceneInput::keyDown(PresentationKey key)
{
    if (!renderer_.acceptsKeyboardInput() || !pressedKeys_.insert(key).second)
        return;
    didGesture_();
    renderer_.deliverKey(PresentationKeyEvent{key, true});
}

void SceneInput::keyUp(PresentationKey key)
{
    if (pressedKeys_.erase(key) > 0)
        renderer_.deliverKey(PresentationKeyEvent{key, false});
}

void SceneInput::releaseActivePointers()
{
    if (const auto sample = std::exchange(activePointer_, std::nullopt))
        deliver(PresentationPointerPhase::cancelled, *sample);
}

void SceneInput::abandonPress()
{
    isButtonDown_ = false;
    releaseActivePointers();
}

void SceneInput::releasePressedKeys()
{
    if (!std::exchange(pressedKeys_, {}).empty())
        renderer_.deliverKey(std::nullopt);
}

std::optional<PresentationPointerSample> SceneInput::pointerSample(Point location, PresentationPointerID id) const
{
    const auto scene = renderer_.currentPointerReceiver();
    const auto inScene = scene ? sceneLocation(location, *scene) : std::nullopt;
    if (!inScene)
        return std::nullopt;
    return PresentationPointerSample(id, location, *inScene);
}

void SceneInput::deliver(PresentationPointerPhase phase, PresentationPointerSample sample)
{
    renderer_.deliverPointer(phase, {&sample, 1});
}

void SceneInput::deliverHover(Point location)
{
    const auto scene = renderer_.currentHoverReceiver();
    const bool isInside = Rect::at({}, viewSize_).contains(location);
    const auto inScene = scene && isInside ? sceneLocation(location, *scene) : std::nullopt;
    renderer_.deliverHover(inScene ? std::optional(PresentationHoverSample(location, *inScene)) : std::nullopt);
}

}  // namespace vxm
