#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"

#include "Platform/base/Clock.h"
#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/presentation/view/KeyMapping.h"
#include "Vexmoor_Editor/presentation/view/SceneCanvas.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace vxm {
namespace {

Point toPoint(QPointF point)
{
    return {point.x(), point.y()};
}

Size toSize(QSize size)
{
    return PixelSize{size.width(), size.height()}.toSize();
}

QLabel* makeFailureLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("sceneViewFailure");
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet("color: #c8d2c8; background: black; padding: 48px;");
    label->hide();
    return label;
}

QLabel* makeFpsLabel(QWidget* parent)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    font.setBold(true);

    auto* label = new QLabel(parent);
    label->setObjectName("framesPerSecond");
    label->setFont(font);
    label->setStyleSheet("color: #33ff33; background: rgba(0, 0, 0, 70%); padding-left: 3px;");
    label->setGeometry(8, 8, 88, 20);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

/// The game's key, unless the event may be a menu's shortcut.
std::optional<PresentationKey> pressedKey(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier) ? std::nullopt : presentationKey(event);
}

}  // namespace

MetalSceneView::MetalSceneView(QWidget* parent)
    : QWidget(parent),
      host_(std::make_shared<SceneHost>(systemClock())),
      failureLabel_(makeFailureLabel(this)),
      fpsLabel_(makeFpsLabel(this))
{
    setAccessibleName("Game");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (SceneCanvas::isAvailable()) {
        canvas_ = new SceneCanvas(host_, [this](const std::string& reason) { showFailure(reason); });
        // The canvas's window lies over the view's own drawing, so what is shown over it needs a window too.
        canvasHolder_ = QWidget::createWindowContainer(canvas_, this);
        canvasHolder_->setFocusPolicy(Qt::NoFocus);
        canvasHolder_->setAttribute(Qt::WA_TransparentForMouseEvents);
        canvasHolder_->lower();
        fpsLabel_->setAttribute(Qt::WA_DontCreateNativeAncestors);
        fpsLabel_->setAttribute(Qt::WA_NativeWindow);
        fpsLabel_->raise();
    } else {
        showFailure("It needs OpenGL 3.3, which this display does not offer.");
    }

    // On a pause too: one last frame shows how the scenes react to it.
    pauseSubscription_ = host_->pausedChanged.observe([this](bool) { requestFrame(); });
    fpsSubscription_ =
        host_->framesPerSecondChanged.observe([this](int rate) { fpsLabel_->setText(QString::number(rate) + " FPS"); });
    refreshWindowActivity();
}

MetalSceneView::~MetalSceneView()
{
    host_->releasePressedKeys();
    if (hasFocus())
        InputDevices::shared().keyboard().releaseAll();
}

void MetalSceneView::setShowsPhysics(bool showsPhysics)
{
    host_->sceneRenderer().debugOptions().showsPhysics = showsPhysics;
    requestFrame();
}

void MetalSceneView::setShowsPerformanceStatistics(bool showsStatistics)
{
    host_->sceneRenderer().debugOptions().showsPerformanceStatistics = showsStatistics;
    fpsLabel_->setVisible(showsStatistics);
    requestFrame();
}

bool MetalSceneView::isPresentable() const
{
    return isVisible() && !window()->isMinimized();
}

bool MetalSceneView::canDraw() const
{
    return failureLabel_->isHidden();
}

std::string MetalSceneView::deviceName() const
{
    return canvas_ ? canvas_->deviceName() : std::string();
}

void MetalSceneView::whenReadyToDraw(std::function<void()> ready)
{
    if (canvas_ && canDraw())
        canvas_->whenInitialized(std::move(ready));
}

bool MetalSceneView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->setAccepted(pressedKey(*static_cast<QKeyEvent*>(event)).has_value());
        return true;
    case QEvent::ParentAboutToChange:
        host_->input().abandonPress();
        host_->input().mouseExited();
        host_->releasePressedKeys();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        observeWindow();
        refreshWindowActivity();
        refreshPresentationGeometry();
        break;
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal: refreshPresentationGeometry(); break;
    default: break;
    }
    return QWidget::event(event);
}

bool MetalSceneView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange) {
        refreshWindowActivity();
        refreshPresentationGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

void MetalSceneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    host_->input().mouseDown(toPoint(event->position()));
}

void MetalSceneView::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        host_->input().abandonPress();  // in case the release went to a grab
    host_->input().mouseMoved(toPoint(event->position()));
}

void MetalSceneView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        host_->input().mouseUp(toPoint(event->position()));
}

void MetalSceneView::enterEvent(QEnterEvent* event)
{
    host_->input().mouseMoved(toPoint(event->position()));
}

void MetalSceneView::leaveEvent(QEvent*)
{
    host_->input().mouseExited();
}

void MetalSceneView::wheelEvent(QWheelEvent* event)
{
    const bool isLineBased = event->pixelDelta().isNull();
    const double delta =
        isLineBased ? event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep} : event->pixelDelta().y();
    host_->input().scroll(toPoint(event->position()), -delta, isLineBased);
}

void MetalSceneView::keyPressEvent(QKeyEvent* event)
{
    const auto key = pressedKey(*event);
    event->setAccepted(key.has_value());
    if (event->isAutoRepeat() || event->modifiers().testFlag(Qt::ControlModifier))
        return;
    if (const auto physical = physicalKey(*event))
        InputDevices::shared().keyboard().setPressed(*physical, true);
    if (key)
        host_->input().keyDown(*key);
}

void MetalSceneView::keyReleaseEvent(QKeyEvent* event)
{
    const auto key = presentationKey(*event);
    event->setAccepted(key.has_value());
    if (event->isAutoRepeat())
        return;
    if (const auto physical = physicalKey(*event))
        InputDevices::shared().keyboard().setPressed(*physical, false);
    if (key)
        host_->input().keyUp(*key);
}

void MetalSceneView::focusOutEvent(QFocusEvent*)
{
    // The releases will go to whoever has the focus then.
    InputDevices::shared().keyboard().releaseAll();
    host_->releasePressedKeys();
}

void MetalSceneView::observeWindow()
{
    if (observedWindow_ == window())
        return;
    if (observedWindow_)
        observedWindow_->removeEventFilter(this);
    observedWindow_ = window();
    observedWindow_->installEventFilter(this);
}

void MetalSceneView::refreshWindowActivity()
{
    const bool isActive = isActiveWindow() && window()->isVisible() && !window()->isMinimized();
    host_->setPauseReason(PresentationPauseReason::windowInactive, !isActive);
    if (isActive)
        setFocus(Qt::ActiveWindowFocusReason);
}

void MetalSceneView::refreshPresentationGeometry()
{
    failureLabel_->setGeometry(rect());
    host_->refreshPresentationGeometry({.viewSize = toSize(size()),
                                        .drawableSize = toSize(size() * devicePixelRatioF()),
                                        .isPresentable = isPresentable()});
    if (canvasHolder_)
        canvasHolder_->setGeometry(rect());
    requestFrame();
}

void MetalSceneView::requestFrame()
{
    if (canvas_)
        canvas_->update();
}

void MetalSceneView::showFailure(const std::string& reason)
{
    failureLabel_->setText("The game cannot be shown.\n" + QString::fromStdString(reason));
    failureLabel_->show();
    if (canvasHolder_)
        canvasHolder_->hide();
}

}  // namespace vxm
