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

void addRecentDocuments(ui::Menu& menu, DocumentController& controller, QWidget& window)
{
    RecentDocuments& recents = controller.recentDocuments();
    const auto paths = recents.paths();
    for (const std::filesystem::path& path : paths)
        menu.item(recentDocumentTitle(path, paths), [&controller, &window, path] { controller.open(path, &window); });
    menu.separator();
    menu.item("Clear Menu", [&recents] { recents.clear(); }).enabledIf(!paths.empty());
}

/// Open, the recent documents and Quit, which act on the application rather than on one window.
void addOpenItems(ui::Menu& menu, DocumentController& controller, QWidget& window)
{
    menu.item("Open…", [&] { controller.showOpenPanel(&window); }).shortcut(Qt::CTRL | Qt::Key_O);
    menu.submenu("Open Recent", [&](ui::Menu& recent) { addRecentDocuments(recent, controller, window); });
}

void addQuit(ui::Menu& menu, DocumentController& controller)
{
    menu.item("Quit", [&] { controller.quit(); }).shortcut(Qt::CTRL | Qt::Key_Q);
}

void addFileMenu(ui::Menu menu, EditorWindow& window)
{
    addOpenItems(menu, window.controller(), window);
    menu.separator();
    menu.item("Save", [&] { window.save(); }).shortcut(Qt::CTRL | Qt::Key_S);
    menu.item("Save As…", [&] { window.saveAs(); }).shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    menu.separator();
    menu.item("Revert to Saved", [&] { window.revertToSaved(); }).enabledIf([&] {
        return window.document().isEdited();
    });
    menu.separator();
    menu.item("Close", [&] { window.requestClose(); }).shortcut(Qt::CTRL | Qt::Key_W);
    addQuit(menu, window.controller());
}

/// A play-test window has no workspace: the items that act on one are there, and disabled.
ui::Callback onWorkspace(Workspace* workspace, std::function<void(Workspace&)> command)
{
    return [workspace, command = std::move(command)] {
        if (workspace)
            command(*workspace);
    };
}

ui::Condition ifWorkspace(Workspace* workspace, std::function<bool(Workspace&)> condition)
{
    return [workspace, condition = std::move(condition)] { return workspace && condition(*workspace); };
}

/// Without commands, as in a play-test window, there is no document and no edited text: every item is disabled.
void addEditMenu(ui::Menu menu, EditCommands* commands, const TriggerWorkspaceCoordinator* triggers)
{
    const auto item = [&](ui::LiveText title, void (EditCommands::*command)(), const QKeySequence& keys) {
        const auto run = [commands, command] {
            if (commands)
                (commands->*command)();
        };
        return menu.item(std::move(title), run, ui::PendingEdit::leave).shortcut(keys);
    };
    const auto hasDraft = [triggers] { return triggers && triggers->draft(); };
    item([=] { return hasDraft() ? "Undo Trigger Draft" : "Undo"; }, &EditCommands::undo, EditCommands::undoKeys)
        .enabledIf([=] { return commands && (!hasDraft() || triggers->canUndoDraft()); });
    item([=] { return hasDraft() ? "Redo Trigger Draft" : "Redo"; }, &EditCommands::redo, EditCommands::redoKeys)
        .enabledIf([=] { return commands && (!hasDraft() || triggers->canRedoDraft()); });
    menu.separator();
    const auto isEditingText = [commands] { return commands && commands->isEditingText(); };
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
    showOrHidePane("Level List", levelList, workspace.levelListPresented).enabledIf([&] {
        return workspace.destination().isLevel();
    });
    showOrHidePane("Map Utilities", mapUtilities, workspace.mapUtilitiesPresented)
        .shortcut(Qt::CTRL | Qt::Key_F9)
        .enabledIf([&] { return workspace.destination().isLevel(); });
    menu.separator();
    addFullScreen(menu, window);
}

void addLevelMenu(ui::Menu menu, Workspace* workspace)
{
    const auto canPlay = ifWorkspace(workspace, [](Workspace& shown) { return shown.currentLevel() != nullptr; });
    const auto step = [&](const char* title, int offset, Qt::Key key) {
        menu.item(title, onWorkspace(workspace, [offset](Workspace& shown) { actions::selectLevel(shown, offset); }))
            .shortcut(Qt::CTRL | Qt::ALT | key)
            .enabledIf(
                ifWorkspace(workspace, [offset](Workspace& shown) { return actions::canSelectLevel(shown, offset); }));
    };
    menu.item("Validate for Gameplay", onWorkspace(workspace, actions::validateForGameplay))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_K)
        .enabledIf(workspace != nullptr);
    menu.separator();
    menu.item("Play Current Level",
              onWorkspace(workspace, [](Workspace& shown) { actions::requestLevelPlaytest(shown, false); }))
        .shortcut(Qt::CTRL | Qt::Key_R)
        .enabledIf(canPlay);
    menu.item("Play From Current Level",
              onWorkspace(workspace, [](Workspace& shown) { actions::requestLevelPlaytest(shown, true); }))
        .shortcut(Qt::CTRL | Qt::ALT | Qt::Key_R)
        .enabledIf(canPlay);
    menu.item("Play From Main Menu", onWorkspace(workspace, actions::requestMainMenuPlaytest)).enabledIf(canPlay);
    menu.separator();
    step("Previous Level", -1, Qt::Key_BracketLeft);
    step("Next Level", 1, Qt::Key_BracketRight);
}

void addDeveloperMenu(QMenuBar* bar, DocumentController& controller)
{
    ui::addMenu(bar, "Developer").item("Delete Campaign Saves…", [&controller] {
        DeveloperCommands::confirmDeleteCampaignSaves(controller.settings());
    });
}

void addCanvasMenu(ui::Menu menu, Workspace* workspace, const EditCommands* commands)
{
    for (const auto mode : allCases<MapCanvasInteractionMode>()) {
        menu.item(canvasModeChoice(mode).title,
                  onWorkspace(workspace, [mode](Workspace& shown) { actions::setCanvasMode(shown, mode); }))
            .shortcut(QKeySequence(QString("Ctrl+Meta+") + shortcutKey(mode)))
            .enabledIf(ifWorkspace(workspace, [mode](Workspace& shown) {
                return actions::availableInteractionModes(shown).contains(mode);
            }));
    }
    menu.separator();
    for (const ZoomCommand& command : zoomCommands()) {
        const ui::MenuItem item =
            menu.item(command.title,
                      onWorkspace(workspace, [action = command.action](
                                                 Workspace& shown) { (shown.canvas.zoomActions.*action)(); }))
                .shortcut(command.keys.front())
                .enabledIf([commands] { return commands && CanvasFrame::holds(commands->focusedWidget()); });
        // The menu only shows the keys; the canvas's frame answers them.
        item.action()->setShortcutContext(Qt::WidgetShortcut);
    }
}

/// Some items go by the focus, which moves without a settle.
void refreshOnOpening(QMenuBar* bar)
{
    for (QAction* title : bar->actions())
        QObject::connect(title->menu(), &QMenu::aboutToShow, bar, [title] { ui::refresh(title->menu()); });
}

}  // namespace

void addFullScreen(ui::Menu& menu, QWidget& window)
{
    menu.item([&] { return window.isFullScreen() ? "Exit Full Screen" : "Enter Full Screen"; },
              [&] { window.setWindowState(window.windowState() ^ Qt::WindowFullScreen); })
        .shortcut(Qt::Key_F11);
}

QMenuBar* makeMenuBar(EditorWindow& window)
{
    auto* bar = new QMenuBar(&window);
    Workspace& workspace = window.document().workspace();
    addFileMenu(ui::addMenu(bar, "File"), window);
    addEditMenu(ui::addMenu(bar, "Edit"), &window.editCommands(), &workspace.triggerWorkspace);
    addViewMenu(ui::addMenu(bar, "View"), window);
    addLevelMenu(ui::addMenu(bar, "Level"), &workspace);
    addDeveloperMenu(bar, window.controller());
    addCanvasMenu(ui::addMenu(bar, "Canvas"), &workspace, &window.editCommands());
    refreshOnOpening(bar);
    return bar;
}

QMenuBar* makePlaytestMenuBar(DocumentController& controller, QWidget& window, QAction& close)
{
    auto* bar = new QMenuBar(&window);
    ui::Menu file = ui::addMenu(bar, "File");
    addOpenItems(file, controller, window);
    file.separator();
    file.add(&close);
    addQuit(file, controller);
    addEditMenu(ui::addMenu(bar, "Edit"), nullptr, nullptr);
    ui::Menu view = ui::addMenu(bar, "View");
    addFullScreen(view, window);
    addLevelMenu(ui::addMenu(bar, "Level"), nullptr);
    addDeveloperMenu(bar, controller);
    addCanvasMenu(ui::addMenu(bar, "Canvas"), nullptr, nullptr);
    refreshOnOpening(bar);
    return bar;
}

}  // namespace vxm
