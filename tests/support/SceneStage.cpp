#include "tests/support/SceneStage.h"

#include "Platform/base/Files.h"
#include "Platform/graphics/Device.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Platform/media/Png.h"
#include "Vexmoor_Editor/presentation/renderer/FrameCompositor.h"

namespace vxm::test {

struct SceneStage::Graphics {
    gl::OffscreenContext context;
    gl::RenderTarget screen;
    FrameCompositor compositor;

    ~Graphics() { context.makeCurrent(); }
};

SceneStage::SceneStage(Size viewSize, double pixelsPerPoint) : host_(std::make_shared<SceneHost>(clock_))
{
    resize(viewSize, pixelsPerPoint);
}

SceneStage::~SceneStage()
{
    host_->teardownPresentation();
}

void SceneStage::resize(Size viewSize, double pixelsPerPoint)
{
    geometry_ = {.viewSize = viewSize, .drawableSize = viewSize * pixelsPerPoint};
    host_->refreshPresentationGeometry(geometry_);
}

void SceneStage::show(const ScenePresentation& presentation, const PresentationSoundtrackIntent& intent)
{
    host_->present({intent, [presentation] { return presentation; }});
    step();
    settle();
}

void SceneStage::step(double seconds)
{
    NullDrawable drawable;
    clock_.advance(seconds);
    host_->draw(drawable);
    renderer().frameWasPresented(drawable);
}

void SceneStage::run(double seconds)
{
    runUntil([] { return false; }, seconds);
}

bool SceneStage::runUntil(const std::function<bool()>& condition, double timeout)
{
    for (auto frames = std::lround(timeout / frameInterval); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void SceneStage::settle()
{
    require(runUntil([this] { return !renderer().isChangingPresentation(); }), "The hand-off did not end");
}

void SceneStage::tap(PresentationKey key)
{
    input().keyDown(key);
    step();
    input().keyUp(key);
    step();
}

void SceneStage::tapBetweenFrames(std::initializer_list<PresentationKey> keys)
{
    for (const PresentationKey key : keys) {
        input().keyDown(key);
        input().keyUp(key);
        step();
    }
}

Point SceneStage::viewLocation(Point scenePoint) const
{
    const auto scene = renderer().currentPointerReceiver();
    require(scene != nullptr, "No scene receives the pointer");
    const double u = scenePoint.x / scene->size().width + scene->anchorPoint().x;
    const double v = scenePoint.y / scene->size().height + scene->anchorPoint().y;
    return {u * geometry_.viewSize.width, (1 - v) * geometry_.viewSize.height};
}

void SceneStage::click(Point scenePoint)
{
    const Point location = viewLocation(scenePoint);
    input().mouseMoved(location);
    input().mouseDown(location);
    input().mouseUp(location);
    step();
}

void SceneStage::drawFrame(double seconds)
{
    if (!graphics_)
        graphics_ = std::make_unique<Graphics>();
    graphics_->context.makeCurrent();
    const Size size = geometry_.drawableSize;
    graphics_->compositor.setSurface(
        graphics_->screen.ensure({static_cast<int>(size.width), static_cast<int>(size.height)}));

    clock_.advance(seconds);
    host_->draw(graphics_->compositor);
    gl::finish();
    renderer().frameWasPresented(graphics_->compositor);
}

Image SceneStage::capture()
{
    drawFrame(0);
    const gl::Surface screen = graphics_->screen.surface();
    Image image(screen.size.width, screen.size.height);
    std::ranges::copy(screen.readPixels(), image.data());
    return image;
}

void SceneStage::savePng(const std::filesystem::path& path)
{
    writeFile(path, encodePng(capture()).view());
}

}  // namespace vxm::test
