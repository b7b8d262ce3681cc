#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

#include <set>

namespace vxm {

class MetalSceneRenderer;
class Scene;

/// Turns a view's mouse and key events into deliveries, so that every press that a scene sees also ends for it.
/// Locations are in view points from the top left.
class SceneInput {
public:
    /// `didGesture` runs just before a press of the button or of a key is delivered.
    SceneInput(MetalSceneRenderer& renderer, std::function<void()> didGesture);

    /// Locations map into scenes only while this is the size that the renderer's metrics have.
    void setViewSize(Size size) { viewSize_ = size; }
    /// The scene is taken to fill the view.
    std::optional<Point> sceneLocation(Point viewLocation, const Scene& scene) const;

    void mouseDown(Point location);
    /// A drag while the button is down, otherwise a hover.
    void mouseMoved(Point location);
    void mouseUp(Point location);
    void mouseExited();
    /// `delta` is positive towards the end of a list.
    void scroll(Point location, double delta, bool isLineBased);
    void keyDown(PresentationKey key);
    void keyUp(PresentationKey key);

    /// Cancels the press; nothing more of it reaches a scene.
    void releaseActivePointers();
    /// The same when the button's release may never be reported.
    void abandonPress();
    void releasePressedKeys();

private:
    std::optional<PresentationPointerSample> pointerSample(Point location, PresentationPointerID id) const;
    void deliver(PresentationPointerPhase phase, PresentationPointerSample sample);
    void deliverHover(Point location);

    MetalSceneRenderer& renderer_;
    std::function<void()> didGesture_;
    Size viewSize_;
    std::uint64_t lastPointerID_ = 0;
    bool isButtonDown_ = false;
    /// The last sample of the press, for as long as a scene is following it.
    std::optional<PresentationPointerSample> activePointer_;
    std::set<PresentationKey> pressedKeys_;
};

}  // namespace vxm
