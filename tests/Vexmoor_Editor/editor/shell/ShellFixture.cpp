#include "tests/Vexmoor_Editor/editor/shell/ShellFixture.h"

#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"
#include "tests/support/PlaceholderPackages.h"

#include <QApplication>
#include <QMenuBar>

namespace vxm::test {
namespace {

EditorPages simplePages()
{
    EditorPages pages;
    pages.mapCanvas = [](Workspace& workspace, QWidget* parent) {
        auto* canvas = new QWidget(parent);
        canvas->setAccessibleName("Canvas");
        canvas->setFocusPolicy(Qt::StrongFocus);
        workspace.canvas.zoomActions.zoomInAction = [&] { workspace.canvas.zoom.zoomIn(); };
        workspace.canvas.zoomActions.zoomToFitAction = [&] { workspace.canvas.zoom.zoomOut(); };
        return canvas;
    };
    pages.placementPanel = pages.triggerPanel = [](Workspace& workspace, QWidget*) -> QWidget* {
        return ui::View(new ui::TextField(workspace.tiles.searchText, ui::Commit::continuously))
            .accessibleName("Search");
    };
    pages.tilePanel = [](Workspace&, QWidget*) -> QWidget* { return ui::label("The tile page"); };
    return pages;
}

}  // namespace

ShellFixture::ShellFixture() : controller({queue, queue, queue, preferences}, settings, simplePages())
{
    flushEvents();
    playablePackage().write(package);
}

ShellFixture::~ShellFixture()
{
    delete freeDialog();
}

EditorWindow& ShellFixture::openWindow()
{
    EditorWindow& window = *controller.open(package);
    showWindow(window);
    return window;
}

void ShellFixture::chooseCommand(EditorWindow& window, const std::string& menu, const std::string& title)
{
    for (const QAction* action : window.findChild<QMenuBar*>()->actions()) {
        if (fromQString(action->text()) == menu)
            chooseMenuItem(*action->menu(), title);
    }
}

QMenu& ShellFixture::clickMenu(QWidget& window, const std::string& menu)
{
    auto& bar = *window.findChild<QMenuBar*>();
    for (QAction* action : bar.actions()) {
        if (fromQString(action->text()) == menu)
            click(bar, bar.actionGeometry(action).center());
    }
    QMenu* opened = openMenu();
    if (!opened)
        throw std::runtime_error("The menu bar has no menu " + menu);
    return *opened;
}

Uuid ShellFixture::addLevel(EditorWindow& window)
{
    const Uuid id = window.document().workspace().edit(edits::addLevel);
    ui::settle(&window);
    return id;
}

void ShellFixture::paintDraft(EditorWindow& window)
{
    Workspace& workspace = window.document().workspace();
    ui::perform(&window, [&] {
        workspace.selectAssetPanelSection(AssetPanelSection::triggers);
        actions::startTriggerDraft(workspace, TriggerDraftKind::enemySpawns);
        const TriggerCanvasPresentation canvas = actions::triggerPresentation(workspace).value();
        canvas.onRegionGestureBegan(TriggerRegionGestureKind::paint, {{3, 3}});
        canvas.onRegionGestureCommitted({{3, 3}});
    });
    flushEvents();
}

QDialog* ShellFixture::freeDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && !dialog->parentWidget())
            return dialog;
    }
    return nullptr;
}

}  // namespace vxm::test
