#pragma once

#include "Vexmoor_Editor/presentation/view/FramePacer.h"

#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

class QOpenGLContext;

namespace vxm {

class FrameCompositor;
class SceneHost;

/// The OpenGL surface of a scene view: a native window of its own, which the view hosts, so that a frame goes straight
/// to the screen and is not composited into its window once more. It takes no input: the view under it gets that.
/// While the host is not paused it draws sixty frames a second, or as many as it can.
class SceneCanvas final : public QWindow {
public:
    /// Whether this machine can give the context that a canvas needs.
    static bool isAvailable();

    /// `didFail` gets the driver's complaint, after which nothing more is drawn.
    SceneCanvas(std::shared_ptr<SceneHost> host, std::function<void(const std::string&)> didFail);
    ~SceneCanvas() override;

    /// The driver's name for the device; empty until the canvas has been shown.
    const std::string& deviceName() const { return deviceName_; }
    /// Runs `ready` from the event loop once the canvas has its context: at once if it has one already.
    void whenInitialized(std::function<void()> ready);
    /// Draws a frame soon, whether or not one is due.
    void update();

private:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

    void render();
    bool initialize();
    void drawFrame();
    void frameWasSwapped();
    void releaseCompositor();

    std::shared_ptr<SceneHost> host_;
    std::function<void(const std::string&)> didFail_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<FrameCompositor> compositor_;
    std::string deviceName_;
    std::vector<std::function<void()>> whenInitialized_;
    bool hasFailed_ = false;
    FramePacer pacer_;
    QTimer frameTimer_;
};

}  // namespace vxm
