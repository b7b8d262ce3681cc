#include "Vexmoor_Editor/editor/shell/window/EditorMenus.h"

#include "Vexmoor_Editor/editor/shell/DeveloperCommands.h"
#include "Vexmoor_Editor/editor/shell/DocumentController.h"
#include "Vexmoor_Editor/editor/shell/window/CanvasFrame.h"
#include "Vexmoor_Editor/editor/shell/window/EditorWindow.h"
#include "Vexmoor_Editor/editor/shell/window/WindowBars.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/CampaignActions.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

#include <QMenuBar>

#include <fmt/format.h>

namespace vxm {
namespace {

void addRecentDocuments(ui::Menu& menu, EditorWindow& window)
{
    RecentDocuments& recents = window.controller().recentDocuments();
    const auto paths = recents.paths();
    for (const std::filesystem::path& path : paths)
        menu.item(recentDocumentTitle(path, paths), [&window, path] { window.controller().open(path, &window); });
    menu.separator();
    menu.item("Clear Menu", [&recents] { recents.clear(); }).enabledIf(!paths.empty());
}

void addFileMenu(ui::Menu menu, EditorWindow& window)
{
    menu.item("Open…", [&] { window.controller().showOpenPanel(&window); }).shortcut(Qt::CTRL | Qt::Key_O);
    menu.submenu("Open Recent", [&](ui::Menu& recent) { addRecentDocuments(recent, window); });
    menu.separator();
    menu.item("Save", [&] { window.save(); }).shortcut(Qt::CTRL | Qt::Key_S);
    menu.item("Save As…", [&] { window.saveAs(); }).shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    menu.separator();
    menu.item("Revert to Saved", [&] { window.revertToSaved(); }).enabledIf([&] {
        return window.document().isEdited();
    });
    menu.separator();
    menu.item("Close", [&] { window.requestClose(); }).shortcut(Qt::CTRL | Qt::Key_W);
    menu.item("Quit", [&] { window.controller().quit(); }).shortcut(Qt::CTRL | Qt::Key_Q);
}

void addEditMenu(ui::Menu menu, EditCommands& commands, const TriggerWorkspaceCoordinator& triggers)
{
    const auto item = [&](ui::LiveText title, void (EditCommands::*command)(), const QKeySequence& keys) {
        return menu
            .item(
                std::move(title), [&commands, command] { (commands.*command)(); }, ui::PendingEdit::leave)
            .shortcut(keys);
    };
    item([&] { return triggers.draft() ? "Undo Trigger Draft" : "Undo"; }, &EditCommands::undo, EditCommands::undoKeys)
        .enabledIf([&] { return !triggers.draft() || triggers.canUndoDraft(); });
    item([&] { return triggers.draft() ? "Redo Trigger Draft" : "Redo"; }, &EditCommands::redo, EditCommands::redoKeys)
        .enabledIf([&] { return !triggers.draft() || triggers.canRedoDraft(); });
    menu.separator();
    const auto isEditingText = [&] { return commands.isEditingText(); };
    item("Cut", &EditCommands::cut, Qt::CTRL | Qt::Key_X).enabledIf(isEditingText);
    item("Copy", &EditCommands::copy, Qt::CTRL | Qt::Key_C).enabledIf(isEditingText);
    item("Paste", &EditCommands::paste, Qt::CTRL | Qt::Key_V).enabledIf(isEditingText);
    item("Select All", &EditCommands::selectAll, Qt::CTRL | Qt::Key_A).enabledIf(isEditingText);
}

void addViewMenu(ui::Menu menu, EditorWindow& window)
{
    Workspace& workspace = window.document().workspace();
    const auto showOrHide = [&](std::string_view part, bool& isShown) {
        return menu.item([part, &isShown] { return fmt::format("{} {}", isShown ? "Hide" : "Show", part); },
                         [&isShown] { isShown = !isShown; });
    };
    using enum Workspace::PaneRoom::Pane;
    const auto showOrHidePane = [&](std::string_view part, Workspace::PaneRoom::Pane pane, bool& isShown) {
        return menu.item(
            [&workspace, part, pane, &isShown] {
                return fmt::format("{} {}", showsSidePane(workspace, pane, isShown) ? "Hide" : "Show", part);
            },
            [&workspace, pane, &isShown] { showOrHideSidePane(workspace, pane, isShown); });
    };
    showOrHide("Toolbar", window.chrome().showsToolbar);
    showOrHidePane("Sidebar", sidebar, window.chrome().showsSidebar).shortcut(Qt::Key_F9);
    showOrHidePane("Map Utilities", mapUtilities, workspace.mapUtilitiesPresented)
        .shortcut(Qt::CTRL | Qt::Key_F9)
        .enabledIf([&] { return workspace.destination().isLevel(); });
    menu.separator();
    menu.item([&] { return window.isFullScreen() ? "Exit Full Screen" : "Enter Full Screen"; },
              [&] { window.setWindowState(window.windowState() ^ Qt::WindowFullScreen); })
        .shortcut(Qt::Key_F11);
}

void addLevelMenu(ui::Menu menu, Workspace& workspace)
{
    const auto canPlay = [&] { return workspace.currentLevel() != nullptr; };
    const auto step = [&](const char* title, int offset, Qt::Key key) {
        menu.item(title, [&workspace, offset] { actions::selectLevel(workspace, offset); })
            .shortcut(Qt::CTRL | Qt::ALT | key)
            .enabledIf([&workspace, offset] { return actions::canSelectLevel(workspace, offset); });
    };
    menu.item("Validate for Gameplay", [&] { actions::validateForGameplay(workspace); })
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    menu.separator();
    menu.item("Play Current Level", [&] { actions::requestLevelPlaytest(workspace, false); })
        .shortcut(Qt::CTRL | Qt::Key_R)
        .enabledIf(canPlay);
    menu.item("Play From Current Level", [&] { actions::requestLevelPlaytest(workspace, true); })
        .shortcut(Qt::CTRL | Qt::ALT | Qt::Key_R)
        .enabledIf(canPlay);
    menu.item("Play From Main Menu", [&] { actions::requestMainMenuPlaytest(workspace); }).enabledIf(canPlay);
    menu.separator();
    step("Previous Level", -1, Qt::Key_BracketLeft);
    step("Next Level", 1, Qt::Key_BracketRight);
}

void addCanvasMenu(ui::Menu menu, Workspace& workspace, const EditCommands& commands)
{
    for (const auto mode : allCases<MapCanvasInteractionMode>()) {
        menu.item(canvasModeChoice(mode).title, [&workspace, mode] { actions::setCanvasMode(workspace, mode); })
            .shortcut(QKeySequence(QString("Ctrl+Meta+") + shortcutKey(mode)))
            .enabledIf([&workspace, mode] { return actions::availableInteractionModes(workspace).contains(mode); });
    }
    menu.separator();
    for (const ZoomCommand& command : zoomCommands()) {
        const ui::MenuItem item =
            menu.item(command.title,
                      [&workspace, action = command.action] { (workspace.canvas.zoomActions.*action)(); })
                .shortcut(command.keys.front())
                .enabledIf([&] { return CanvasFrame::holds(commands.focusedWidget()); });
        // The menu only shows the keys; the canvas's frame answers them.
        item.action()->setShortcutContext(Qt::WidgetShortcut);
    }
}

}  // namespace

QMenuBar* makeMenuBar(EditorWindow& window)
{
    auto* bar = new QMenuBar(&window);
    Workspace& workspace = window.document().workspace();
    addFileMenu(ui::addMenu(bar, "File"), window);
    addEditMenu(ui::addMenu(bar, "Edit"), window.editCommands(), workspace.triggerWorkspace);
    addViewMenu(ui::addMenu(bar, "View"), window);
    addLevelMenu(ui::addMenu(bar, "Level"), workspace);
    ui::addMenu(bar, "Developer").item("Delete Campaign Saves…", [&window] {
        DeveloperCommands::confirmDeleteCampaignSaves(window.controller().settings());
    });
    addCanvasMenu(ui::addMenu(bar, "Canvas"), workspace, window.editCommands());

    // Some items go by the focus, which moves without a settle.
    for (QAction* title : bar->actions())
        QObject::connect(title->menu(), &QMenu::aboutToShow, bar, [title] { ui::refresh(title->menu()); });
    return bar;
}

}  // namespace vxm
