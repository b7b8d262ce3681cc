#pragma once

#include "Platform/base/Clock.h"
#include "Platform/media/Image.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"

#include <filesystem>
#include <initializer_list>

namespace vxm::test {

/// A scene view without a window, on a clock of its own: it plays scenes through the real renderer, input and
/// hand-offs. It needs no display, and no OpenGL until a picture is asked for.
class SceneStage {
public:
    static constexpr double frameInterval = 1.0 / 60;

    explicit SceneStage(Size viewSize = {1280, 720}, double pixelsPerPoint = 1);
    ~SceneStage();

    /// Hand this to whatever presents scenes.
    const std::shared_ptr<SceneHost>& host() const { return host_; }
    MetalSceneRenderer& renderer() const { return host_->sceneRenderer(); }
    ManualClock& clock() { return clock_; }
    void resize(Size viewSize, double pixelsPerPoint = 1);

    /// Presents, and runs until the scenes are on screen and take input.
    void show(const ScenePresentation& presentation, const PresentationSoundtrackIntent& intent = {});

    /// The content scene, or null when there is none of that class.
    template <class SceneType = Scene>
    std::shared_ptr<SceneType> content() const
    {
        const ScenePresentation* presentation = renderer().activePresentation();
        return presentation ? std::dynamic_pointer_cast<SceneType>(presentation->contentScene()) : nullptr;
    }

    // Frames without drawing.

    void step(double seconds = frameInterval);
    void run(double seconds);
    /// Returns whether the condition came true within the time.
    bool runUntil(const std::function<bool()>& condition, double timeout = 10);
    /// Runs until no presentation is changing.
    void settle();

    // Input, as the view would deliver it.

    SceneInput& input() const { return host_->input(); }
    /// Holds a key for one frame, then runs one more.
    void tap(PresentationKey key);
    /// Presses and lets go of each key in turn between two frames, running one frame after each.
    void tapBetweenFrames(std::initializer_list<PresentationKey> keys);
    /// Where a point of the scene that receives the pointer is in the view.
    Point viewLocation(Point scenePoint) const;
    /// Moves there, presses and releases, then runs one frame.
    void click(Point scenePoint);

    // Frames through the whole chain.

    /// One whole frame: updated, drawn and finished.
    void drawFrame(double seconds = frameInterval);
    /// The picture of a frame in which no time passes.
    Image capture();
    void savePng(const std::filesystem::path& path);

private:
    struct Graphics;

    ManualClock clock_{1};
    std::shared_ptr<SceneHost> host_;
    ViewGeometry geometry_;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace vxm::test
