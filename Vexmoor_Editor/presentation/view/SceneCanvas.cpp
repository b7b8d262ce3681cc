#include "Vexmoor_Editor/presentation/view/SceneCanvas.h"

#include "Platform/base/Clock.h"
#include "Platform/graphics/Device.h"
#include "Platform/input/ControllerHub.h"
#include "Vexmoor_Editor/presentation/renderer/FrameCompositor.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"

#include <QOpenGLContext>
#include <QPlatformSurfaceEvent>

namespace vxm {
namespace {

QSurfaceFormat canvasFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    return format;
}

}  // namespace

bool SceneCanvas::isAvailable()
{
    QOpenGLContext probe;
    probe.setFormat(canvasFormat());
    return probe.create() && !probe.isOpenGLES() && probe.format().version() >= canvasFormat().version();
}

SceneCanvas::SceneCanvas(std::shared_ptr<SceneHost> host, std::function<void(const std::string&)> didFail)
    : host_(std::move(host)), didFail_(std::move(didFail))
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(canvasFormat());
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &SceneCanvas::render);
}

SceneCanvas::~SceneCanvas()
{
    releaseCompositor();
}

void SceneCanvas::whenInitialized(std::function<void()> ready)
{
    if (!context_)
        whenInitialized_.push_back(std::move(ready));
    else
        QTimer::singleShot(0, this, std::move(ready));
}

void SceneCanvas::update()
{
    requestUpdate();
}

bool SceneCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        render();
    else if (event->type() == QEvent::PlatformSurface &&
             static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                 QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        releaseCompositor();  // its objects are deleted while the context can still be made current on this surface
    return QWindow::event(event);
}

void SceneCanvas::exposeEvent(QExposeEvent*)
{
    render();
}

void SceneCanvas::render()
{
    if (hasFailed_ || !isExposed())
        return;
    if (!context_ && !initialize())
        return;
    if (!context_->makeCurrent(this)) {
        hasFailed_ = true;
        didFail_("The graphics context was lost.");
        return;
    }
    try {
        drawFrame();
    } catch (const gl::GraphicsError& error) {
        hasFailed_ = true;
        didFail_(error.what());
        return;
    }
    gl::flush();  // the swap would otherwise end the last pass itself
    context_->swapBuffers(this);
    frameWasSwapped();
}

bool SceneCanvas::initialize()
{
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(requestedFormat());
    context->setScreen(screen());
    if (!context->create() || !context->makeCurrent(this)) {
        hasFailed_ = true;
        didFail_("The graphics context could not be made.");
        return false;
    }
    context_ = std::move(context);
    deviceName_ = gl::deviceName();
    for (auto& ready : std::exchange(whenInitialized_, {}))
        QTimer::singleShot(0, this, std::move(ready));
    return true;
}

void SceneCanvas::drawFrame()
{
    pacer_.frameBegan(systemClock().now());

    if (!compositor_)
        compositor_ = std::make_unique<FrameCompositor>();
    const QSize pixels = size() * devicePixelRatio();
    const gl::Surface surface{context_->defaultFramebufferObject(), {pixels.width(), pixels.height()}};
    compositor_->setSurface(surface);

    if (!host_->isPaused())
        ControllerHub::shared().poll();
    host_->draw(*compositor_);
    // A drawn frame covers the surface, so only a skipped one needs it cleared: a clear of its own is a full pass.
    if (!compositor_->hasCoveredSurface())
        surface.clear(0, 0, 0, 1);
}

void SceneCanvas::frameWasSwapped()
{
    if (host_->sceneRenderer().awaitsPresentation())
        host_->sceneRenderer().frameWasPresented(*compositor_);
    // Where the swap waits for the display this is due at once; elsewhere the timer keeps the pace.
    if (!host_->isPaused())
        frameTimer_.start(pacer_.millisecondsToNextFrame(systemClock().now()));
}

void SceneCanvas::releaseCompositor()
{
    if (!compositor_ || !context_ || !handle())
        return;
    context_->makeCurrent(this);
    compositor_.reset();
    context_->doneCurrent();
}

}  // namespace vxm
