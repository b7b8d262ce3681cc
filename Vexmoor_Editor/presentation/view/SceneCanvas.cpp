#include "Vexmoor_Editor/presentation/view/SceneCanvas.h"

#include "Platform/base/Clock.h"
#include "Platform/graphics/Device.h"
#include "Platform/input/ControllerHub.h"
#include "Vexmoor_Editor/presentation/renderer/FrameCompositor.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"

#include <QOpenGLContext>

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

SceneCanvas::SceneCanvas(std::shared_ptr<SceneHost> host, std::function<void(const std::string&)> didFail,
                         QWidget* parent)
    : QOpenGLWidget(parent), host_(std::move(host)), didFail_(std::move(didFail))
{
    setFormat(canvasFormat());
    setUpdateBehavior(PartialUpdate);  // every frame covers the surface, so it need not be cleared first
    setAttribute(Qt::WA_TransparentForMouseEvents);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(this, &QOpenGLWidget::frameSwapped, this, &SceneCanvas::frameWasSwapped);
}

SceneCanvas::~SceneCanvas()
{
    releaseCompositor();
}

void SceneCanvas::initializeGL()
{
    // Moving to another window replaces the context.
    contextLoss_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneCanvas::releaseCompositor);
    deviceName_ = gl::deviceName();
    isInitialized_ = true;
    for (auto& ready : std::exchange(whenInitialized_, {}))
        QTimer::singleShot(0, this, std::move(ready));
}

void SceneCanvas::whenInitialized(std::function<void()> ready)
{
    if (!isInitialized_)
        whenInitialized_.push_back(std::move(ready));
    else
        QTimer::singleShot(0, this, std::move(ready));
}

void SceneCanvas::paintGL()
{
    if (hasFailed_)
        return;
    try {
        drawFrame();
    } catch (const gl::GraphicsError& error) {
        hasFailed_ = true;
        didFail_(error.what());
    }
}

void SceneCanvas::drawFrame()
{
    pacer_.frameBegan(systemClock().now());

    if (!compositor_)
        compositor_ = std::make_unique<FrameCompositor>();
    const QSize pixels = size() * devicePixelRatioF();
    const gl::Surface surface{defaultFramebufferObject(), {pixels.width(), pixels.height()}};
    compositor_->setSurface(surface);

    if (!host_->isPaused())
        ControllerHub::shared().poll();
    host_->draw(*compositor_);
    // A drawn frame covers the surface, so only a skipped one needs it cleared: a clear of its own is a full pass.
    if (!compositor_->hasCoveredSurface())
        surface.clear(0, 0, 0, 1);
    surface.bind();
}

void SceneCanvas::frameWasSwapped()
{
    if (!compositor_ || hasFailed_)
        return;
    if (host_->sceneRenderer().awaitsPresentation()) {
        makeCurrent();
        host_->sceneRenderer().frameWasPresented(*compositor_);
    }
    // Where the swap waits for the display this is due at once; elsewhere the timer keeps the pace.
    if (!host_->isPaused())
        frameTimer_.start(pacer_.millisecondsToNextFrame(systemClock().now()));
}

void SceneCanvas::releaseCompositor()
{
    disconnect(contextLoss_);
    makeCurrent();
    compositor_.reset();
    doneCurrent();
}

}  // namespace vxm
