#pragma once

#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindow.h"

#include <QPointer>

#include <vector>

namespace vxm {

/// The application's play-test windows: it prepares a play-test that an editor window asks for, files it in the
/// registry and opens its window. Any number can be open; closing one releases its game and temporary copy.
class EditorPlaytestWindows {
public:
    explicit EditorPlaytestWindows(EditorPlaytestServices services,
                                   EditorPlaytestRegistry& registry = EditorPlaytestRegistry::shared());
    /// Closes the windows that are still open.
    ~EditorPlaytestWindows();

    /// Prepares and opens a play-test. Throws `Error`, with nothing registered and no window opened.
    void startPlaytest(const EditorPlaytestIntent& intent, const VexmoorMapDocument& document);
    /// What editor windows call to start a play-test.
    PlaytestStarter starter();

    /// Opens a window for a token, which shows that it is unavailable if the registry has nothing under it.
    EditorPlaytestWindow* open(std::optional<Uuid> token);
    std::vector<EditorPlaytestWindow*> windows() const;

private:
    EditorPlaytestServices services_;
    EditorPlaytestRegistry& registry_;
    std::vector<QPointer<EditorPlaytestWindow>> windows_;
};

}  // namespace vxm
