#pragma once

#include "Platform/base/PreferenceStore.h"
#include "Platform/base/TaskQueue.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <QWidget>

namespace vxm::test {

/// A workspace whose queues move only when told to, and whose preferences are in memory.
struct TestWorkspace {
    explicit TestWorkspace(VexmoorMapDocument document, PlaytestStarter startPlaytest = {});

    /// Serves as the main queue and as both background queues.
    ManualQueue queue;
    InMemoryPreferenceStore preferenceStore;
    ui::ViewPreferences preferences{preferenceStore};
    Workspace workspace;
};

/// A bare window around pages under test, which settles its workspace and shows its alerts as the editor's does.
///
///     WorkspaceWindow editor(document);
///     auto& panel = editor.show<TilePanel>();
///     editor.perform([&] { editor.workspace.history().undo(); });
struct WorkspaceWindow : TestWorkspace {
    explicit WorkspaceWindow(VexmoorMapDocument document);

    /// Adds a page beside any others, and shows the window.
    template <class PageType>
    PageType& show(QSize size = {900, 700})
    {
        auto* page = new PageType(workspace, &window);
        add(page, size);
        return *page;
    }
    void add(QWidget* page, QSize size);
    /// Runs an action as the user's, so that the window settles afterwards.
    void perform(const std::function<void()>& action);

    QWidget window;
};

}  // namespace vxm::test
