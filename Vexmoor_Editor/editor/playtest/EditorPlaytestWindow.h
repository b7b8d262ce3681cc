#pragma once

#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"

#include <QWidget>

namespace vxm {

class Letterbox;
class MetalSceneView;

/// How large a play-test window is made.
struct PlaytestWindowSizing {
    /// The least size of the game view.
    QSize gameMinimum;
    QSize window;

    bool operator==(const PlaytestWindowSizing&) const = default;
};

/// The sizes for a window whose content can take `room` of its screen, and whose content besides the game view (the
/// bar, and the diagnostics while there are any) needs `rest` at least. Where the room holds the game view's least
/// size and the rest, that least size stands; where it does not, the game view keeps its shape at the largest size
/// that leaves room for the rest.
PlaytestWindowSizing playtestWindowSizing(QSize room, QSize rest);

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

    /// Shows the window in the middle of the main screen, fitted to the screen's available area with its frame.
    void showOnScreen();

    /// Null while unavailable.
    const std::shared_ptr<EditorPlaytestController>& controller() const { return controller_; }
    MetalSceneView* sceneView() const { return sceneView_; }
    const std::optional<Uuid>& token() const { return token_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makePlaytestContent();
    QWidget* makeDiagnostics();
    QWidget* makeControlBar();
    QWidget* makeUnavailableContent();
    /// Keeps the window, bar and diagnostics included, within the screen's available area.
    void fitToScreen();
    /// Once the view can draw and runs: a game that began in an inactive window would begin paused.
    void startGameIfReady();
    void scheduleSettle();
    void end();

    std::optional<Uuid> token_;
    EditorPlaytestRegistry& registry_;
    std::shared_ptr<EditorPlaytestController> controller_;
    MetalSceneView* sceneView_ = nullptr;
    Letterbox* game_ = nullptr;
    QWidget* controlBar_ = nullptr;
    Subscription controllerSubscription_;
    Subscription pauseSubscription_;
    bool settleIsScheduled_ = false;
    bool canDraw_ = false;
    bool isFitted_ = false;
    /// The size last given while the window was neither full screen, maximised nor minimised.
    QSize userSize_;
};

}  // namespace vxm
