#pragma once

#include "Platform/qt/DisplaySleepInhibition.h"
#include "Vexmoor_Editor/performance/PerformanceAutorunDriver.h"
#include "Vexmoor_Editor/performance/PerformanceRigScene.h"

#include <QObject>
#include <QTimer>

#include <filesystem>

namespace vxm {

class MetalSceneView;

/// Owns one harness run: shows the rig scene in its view, counts down, plays the run, shows its outcome and writes
/// the result. A run is invalidated as soon as the application stops being the active one, and the display is kept
/// from sleeping while it goes on.
class PerformanceRigHost final : public QObject, private PerformanceRunView {
public:
    struct Options {
        PerformanceLaunchRequest request;
        PerformanceAutorunConfiguration configuration;
        std::filesystem::path output;
        int countdownSeconds = 3;
        /// The drawable that the view will have, which sets the rig's geometry choices.
        Size drawableSize{1280, 720};
        /// Quits the application once the outcome has been written, with status 0 only for a complete run.
        bool quitsWhenDone = false;
    };

    PerformanceRigHost(MetalSceneView& view, Options options,
                       PerformanceAutorunDriver::FixtureCampaigns fixtureCampaigns,
                       PerformanceAutorunCoordinator::Dependencies dependencies);
    ~PerformanceRigHost() override;

    /// Whether the last outcome was a complete run.
    bool succeeded() const { return succeeded_; }

    /// The handler of the application's loss of activity.
    void applicationWillResignActive();

private:
    MetalSceneRenderer* sceneRenderer() override;
    std::optional<PerformanceGraphicsDevice> device() const override;

    void start(PerformanceRunMode mode, const PerformanceRenderSelection& selection);
    void countDown();
    void beginRun();
    void poll();
    void finish(PerformanceAutorunCoordinator::Outcome outcome);
    /// Writes the result to the file named on the command line, or else to the one that the user chooses.
    void exportResults();
    void write(const std::filesystem::path& file);

    MetalSceneView& view_;
    Options options_;
    PerformanceAutorunDriver::FixtureCampaigns fixtureCampaigns_;
    PerformanceAutorunCoordinator::Dependencies dependencies_;
    std::shared_ptr<PerformanceRigScene> rig_;
    std::unique_ptr<PerformanceAutorunCoordinator> coordinator_;
    std::unique_ptr<PerformanceAutorunDriver> driver_;
    std::optional<DisplaySleepInhibition> displaySleepInhibition_;
    QTimer countdownTask_;
    QTimer pollTimer_;
    int secondsRemaining_ = 0;
    PerformanceRunMode chosenMode_ = PerformanceRunMode::smoke;
    PerformanceRenderSelection chosenSelection_;
    std::optional<std::string> exportedDocument_;
    bool didStart_ = false;
    bool exportIsPresented_ = false;
    bool succeeded_ = false;
};

}  // namespace vxm
