#pragma once

#include "Vexmoor_Editor/presentation/view/FramePacer.h"

#include <QOpenGLWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace vxm {

class FrameCompositor;
class SceneHost;

/// The OpenGL surface of a scene view. While the host is not paused it draws sixty frames a second, or as many as it
/// can.
class SceneCanvas final : public QOpenGLWidget {
public:
    /// Whether this machine can give the context that a canvas needs.
    static bool isAvailable();

    /// `didFail` gets the driver's complaint, after which nothing more is drawn.
    SceneCanvas(std::shared_ptr<SceneHost> host, std::function<void(const std::string&)> didFail, QWidget* parent);
    ~SceneCanvas() override;

    /// The driver's name for the device; empty until the canvas has been shown.
    const std::string& deviceName() const { return deviceName_; }
    /// Runs `ready` from the event loop once the canvas has its context: at once if it has one already.
    void whenInitialized(std::function<void()> ready);

private:
    void initializeGL() override;
    void paintGL() override;

    void drawFrame();
    void frameWasSwapped();
    void releaseCompositor();

    std::shared_ptr<SceneHost> host_;
    std::function<void(const std::string&)> didFail_;
    std::unique_ptr<FrameCompositor> compositor_;
    std::string deviceName_;
    bool isInitialized_ = false;
    std::vector<std::function<void()>> whenInitialized_;
    bool hasFailed_ = false;
    QMetaObject::Connection contextLoss_;
    FramePacer pacer_;
    QTimer frameTimer_;
};

}  // namespace vxm
