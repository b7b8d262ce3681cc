#pragma once

#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace vxm {

class SceneCanvas;

/// The widget in which the game is shown. It feeds its `SceneHost` with events, geometry and frames, and pauses it
/// whenever its window is not the active one. Without OpenGL 3.3 it says that the game cannot be shown.
///
/// Scenes run inside its paint and input events: from there, destroy it with `deleteLater` only.
class MetalSceneView final : public QWidget {
public:
    explicit MetalSceneView(QWidget* parent = nullptr);
    ~MetalSceneView() override;

    /// Presents scenes, and takes the profile, the preferences and the feedback.
    const std::shared_ptr<SceneHost>& host() const { return host_; }

    void setShowsPhysics(bool showsPhysics);
    /// Shows the frame rate and the scenes' counts.
    void setShowsPerformanceStatistics(bool showsStatistics);

    /// Shown, in a window that is not minimised.
    bool isPresentable() const;
    bool canDraw() const;
    /// The graphics driver's name for the device; empty until the view has drawn.
    std::string deviceName() const;
    /// Runs `ready` from the event loop once the view has its graphics context, and never where it cannot draw.
    void whenReadyToDraw(std::function<void()> ready);

private:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void observeWindow();
    void refreshWindowActivity();
    void refreshPresentationGeometry();
    void requestFrame();
    void showFailure(const std::string& reason);

    std::shared_ptr<SceneHost> host_;
    SceneCanvas* canvas_ = nullptr;  // owned by its holder
    QWidget* canvasHolder_ = nullptr;
    QLabel* failureLabel_;
    QLabel* fpsLabel_;
    QPointer<QWidget> observedWindow_;
    Subscription pauseSubscription_;
    Subscription fpsSubscription_;
};

}  // namespace vxm
