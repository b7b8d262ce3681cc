#pragma once

#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"

#include <QWidget>

namespace vxm {

class MetalSceneView;

/// A window that plays one registered play-test: the game, the runtime diagnostics while there are any, and a bar
/// of controls. For a token that names no play-test it says that the play-test is unavailable.
///
/// It has no parent, so that it outlives the document it came from, and so that no dialog of another window blocks
/// its input. Closing it ends its game and lets go of its registry entry.
class EditorPlaytestWindow final : public QWidget {
public:
    EditorPlaytestWindow(std::optional<Uuid> token, EditorPlaytestRegistry& registry,
                         const EditorPlaytestServices& services);
    ~EditorPlaytestWindow() override;

    /// Null while unavailable.
    const std::shared_ptr<EditorPlaytestController>& controller() const { return controller_; }
    MetalSceneView* sceneView() const { return sceneView_; }
    const std::optional<Uuid>& token() const { return token_; }

private:
    QWidget* makePlaytestContent();
    QWidget* makeDiagnostics();
    QWidget* makeControlBar();
    QWidget* makeUnavailableContent();
    /// Once the view can draw and runs: a game that began in an inactive window would begin paused.
    void startGameIfReady();
    void scheduleSettle();
    void end();

    std::optional<Uuid> token_;
    EditorPlaytestRegistry& registry_;
    std::shared_ptr<EditorPlaytestController> controller_;
    MetalSceneView* sceneView_ = nullptr;
    Subscription controllerSubscription_;
    Subscription pauseSubscription_;
    bool settleIsScheduled_ = false;
    bool canDraw_ = false;
};

}  // namespace vxm
