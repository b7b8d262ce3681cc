#include "Vexmoor_Editor/editor/canvas/MapCanvas.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using Mode = MapCanvasInteractionMode;
using Tool = MapEditingTool;

constexpr Uuid triggerID{7, 7};

VexmoorMapDocument makeDocument(Int width, Int height)
{
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    rows[2][0] = 'S';
    rows[4][5] = 'c';
    rows[5][1] = '#';
    rows[5][2] = '#';
    MapLevel level = drawnLevel(std::vector<std::string_view>(rows.begin(), rows.end()));
    level.id = {1, 1};
    level.triggers = {{triggerID, {{6, 1}}, MapTriggerAction::enemySpawns({{"chaser", {6, 2}}})}};
    return VexmoorMapDocument(playablePackage(playableCampaign({level})));
}

/// A canvas on one level, 8 by 6 cells unless a test needs more, in a window of its own, driven by real events.
class MapCanvasTest : public testing::Test {
protected:
    explicit MapCanvasTest(Int width = 8, Int height = 6) : editor(makeDocument(width, height)) {}

    MapCanvas& showCanvas(QSize size = {900, 700}) { return editor.show<MapCanvas>(size); }
    const MapLevel& level() const { return *workspace.currentLevel(); }
    const DocumentHistory& history() const { return workspace.history(); }

    void choose(const Tool& tool)
    {
        editor.perform([&] { workspace.canvas.editingTool = tool; });
    }

    QPoint at(MapCell cell) const { return view().cellCentre(cell); }
    MapCanvasView& view() const { return canvas->view(); }
    QWidget& viewport() const { return *view().viewport(); }

    void press(MapCell cell, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&viewport(), button, {}, at(cell));
    }
    void moveTo(MapCell cell, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPoint position = at(cell);
        QMouseEvent move(QEvent::MouseMove, position, viewport().mapToGlobal(position), Qt::NoButton, buttons, {});
        QCoreApplication::sendEvent(&viewport(), &move);
    }
    void release(MapCell cell, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&viewport(), button, {}, at(cell));
        flushEvents();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { pressKey(view(), key, modifiers); }

    std::set<Identifier> tilesAt(MapCell cell) const
    {
        std::set<Identifier> tiles;
        for (const MapPlacement& placement : level().placements) {
            if (placement.cell() == cell)
                tiles.insert(placement.tileID);
        }
        return tiles;
    }

    WorkspaceWindow editor;
    Workspace& workspace = editor.workspace;
    MapCanvas* canvas = &showCanvas();
};

TEST_F(MapCanvasTest, ADragInOneMovePaintsAConnectedLineAsOneStep)
{
    choose(Tool::tile("decal"));
    ASSERT_EQ(actions::canvasInteractionMode(workspace), Mode::paint);
    drag(viewport(), at({0, 0}), at({3, 1}));

    std::vector<MapCell> painted;
    for (const MapPlacement& placement : level().placements) {
        if (placement.tileID == Identifier("decal"))
            painted.push_back(placement.cell());
    }
    EXPECT_THAT(painted, testing::UnorderedElementsAre(MapCell{0, 0}, MapCell{1, 0}, MapCell{2, 1}, MapCell{3, 1}));
    EXPECT_EQ(history().undoActionName(), "Paint Cells");
    editor.perform([&] { workspace.history().undo(); });
    EXPECT_FALSE(history().canUndo());
    EXPECT_TRUE(view().gestures().preview().strokeCells.empty());
}

TEST_F(MapCanvasTest, EscapeDuringAStrokeChangesNothing)
{
    choose(Tool::tile("decal"));
    editor.perform([&] { actions::paintRectangle(workspace, {6, 4}, {7, 5}); });
    const VexmoorMapDocument before = workspace.document();

    press({0, 0});
    moveTo({3, 0});
    EXPECT_EQ(view().gestures().preview().strokeCells.size(), 4U);
    key(Qt::Key_Escape);
    release({3, 0});

    EXPECT_TRUE(workspace.document() == before);
    EXPECT_EQ(history().undoActionName(), "Paint Rectangle") << "Nothing renames the step before";
    EXPECT_TRUE(view().gestures().preview().strokeCells.empty());
    EXPECT_EQ(actions::canvasInteractionMode(workspace), Mode::paint) << "Escape ended the stroke alone";
    key(Qt::Key_Escape);
    EXPECT_EQ(actions::canvasInteractionMode(workspace), Mode::select);
}

TEST_F(MapCanvasTest, EightClicksOnAMobTurnItFullCircle)
{
    choose(Tool::mob("chaser"));
    const auto facing = [&] { return level().entities.front().facing; };
    const MapFacing original = facing();
    std::set<MapFacing> seen;
    for (int click = 0; click < 8; ++click) {
        vxm::test::click(viewport(), at({5, 4}));
        seen.insert(facing());
    }
    EXPECT_EQ(facing(), original);
    EXPECT_EQ(seen.size(), 8U);
    EXPECT_EQ(history().undoActionName(), "Paint Cells");
}

TEST_F(MapCanvasTest, TheSecondaryButtonErasesEverythingInAnyMode)
{
    choose(Tool::breachPanel());
    press({1, 5}, Qt::RightButton);
    moveTo({5, 5}, Qt::RightButton);
    moveTo({5, 4}, Qt::RightButton);
    release({5, 4}, Qt::RightButton);
    EXPECT_TRUE(tilesAt({1, 5}).empty());
    EXPECT_TRUE(tilesAt({2, 5}).empty());
    EXPECT_TRUE(level().entities.empty());
    EXPECT_EQ(history().undoActionName(), "Erase Cells");
}

TEST_F(MapCanvasTest, ARectangleIsPaintedFromCornerToCorner)
{
    choose(Tool::tile("decal"));
    key(Qt::Key_R);
    ASSERT_EQ(actions::canvasInteractionMode(workspace), Mode::rectangle);
    press({5, 2});
    moveTo({4, 3});
    moveTo({3, 4});
    EXPECT_EQ(view().gestures().preview().rectangleEnd, (MapCell{3, 4}));
    release({3, 4});
    EXPECT_FALSE(view().gestures().preview().rectangleStart);
    for (Int y = 2; y <= 4; ++y) {
        for (Int x = 3; x <= 5; ++x)
            EXPECT_TRUE(tilesAt({x, y}).contains("decal")) << x << ", " << y;
    }
    EXPECT_EQ(history().undoActionName(), "Paint Rectangle");
}

TEST_F(MapCanvasTest, ModeKeysChooseOnlyWhatIsOffered)
{
    choose(Tool::mob("chaser"));
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, Mode> presses[] = {
        {Qt::Key_G, {}, Mode::paint},  // no fill with a mob
        {Qt::Key_R, {}, Mode::rectangle},
        {Qt::Key_B, Qt::ShiftModifier, Mode::rectangle},
        {Qt::Key_I, Qt::KeypadModifier, Mode::eyedropper},
        {Qt::Key_V, {}, Mode::select},
        {Qt::Key_E, {}, Mode::erase},
        {Qt::Key_B, {}, Mode::paint},
    };
    for (const auto& [pressed, modifiers, mode] : presses) {
        key(pressed, modifiers);
        EXPECT_EQ(actions::canvasInteractionMode(workspace), mode) << QKeySequence(pressed).toString().toStdString();
    }
}

TEST_F(MapCanvasTest, ClicksSelectPickAndFill)
{
    choose(Tool::tile("decal"));
    key(Qt::Key_I);
    click(viewport(), at({5, 4}));
    EXPECT_EQ(workspace.canvas.editingTool, Tool::mob("chaser"));
    EXPECT_EQ(workspace.canvas.selectedCell, (MapCell{5, 4}));

    choose(Tool::tile("decal"));
    key(Qt::Key_G);
    click(viewport(), at({0, 0}));
    EXPECT_TRUE(tilesAt({7, 0}).contains("decal"));
    EXPECT_FALSE(tilesAt({1, 5}).contains("decal"));
    EXPECT_EQ(history().undoActionName(), "Fill Cells");

    key(Qt::Key_V);
    click(viewport(), at({2, 3}));
    EXPECT_EQ(workspace.canvas.selectedCell, (MapCell{2, 3}));
    EXPECT_EQ(history().undoActionName(), "Fill Cells");
}

TEST_F(MapCanvasTest, HoveringFollowsThePointerAndLeavesWithIt)
{
    moveTo({3, 2}, Qt::NoButton);
    EXPECT_EQ(workspace.hoveredCell(), (MapCell{3, 2}));
    EXPECT_EQ(actions::cellReadout(workspace), "3, 2");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&viewport(), &leave);
    EXPECT_FALSE(workspace.hoveredCell());
}

TEST_F(MapCanvasTest, TheZoomControlsZoomAboutTheMiddle)
{
    EXPECT_EQ(named(*canvas, "Actual Size").property("text").toString(), "100%");
    click(*canvas, "Zoom In");
    EXPECT_DOUBLE_EQ(workspace.canvas.zoom.zoomScale(), 1.25);
    EXPECT_EQ(named(*canvas, "Actual Size").property("text").toString(), "125%");
    EXPECT_EQ(view().canvasGeometry().cellSize, 40);

    // Zoom to fit a 8 by 6 level in the view leaves the margins of fitting around it.
    click(*canvas, "Zoom to Fit");
    const QSize room = view().visibleSize();
    const double fitted = std::min((room.width() - 48) / 256.0, (room.height() - 72) / 192.0);
    EXPECT_NEAR(workspace.canvas.zoom.zoomScale(), fitted, 1e-9);
    click(*canvas, "Actual Size");
    EXPECT_EQ(workspace.canvas.zoom.zoomScale(), 1);

    // The window's shortcuts reach the canvas through its actions.
    editor.perform([&] { workspace.canvas.zoomActions.zoomOutAction(); });
    EXPECT_EQ(named(*canvas, "Actual Size").property("text").toString(), "80%");
}

/// The strip of zoom buttons that floats over the canvas.
QWidget& zoomStrip(MapCanvas& shown)
{
    QWidget* widget = &named(shown, "Zoom Out");
    while (widget->parentWidget() != &shown)
        widget = widget->parentWidget();
    return *widget;
}

/// How far the strip stands from the right and bottom edges of the view.
QPoint zoomStripInset(MapCanvas& shown)
{
    return shown.view().geometry().bottomRight() - zoomStrip(shown).geometry().bottomRight();
}

TEST_F(MapCanvasTest, EveryCanvasShowsItsZoomStripInTheCornerOfItsView)
{
    EXPECT_EQ(zoomStripInset(*canvas), QPoint(12, 12));

    // The canvas of a level the window switches to comes into a window that keeps its size.
    delete canvas;
    canvas = &editor.show<MapCanvas>();
    EXPECT_TRUE(zoomStrip(*canvas).isVisible());
    EXPECT_EQ(zoomStripInset(*canvas), QPoint(12, 12));

    // Scroll bars that come with a zoom pass under the strip's inset.
    editor.perform([&] { workspace.canvas.zoom.setZoomScale(8); });
    for (const QScrollBar* bar : {view().horizontalScrollBar(), view().verticalScrollBar()}) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_FALSE(QRect(bar->mapTo(canvas, QPoint()), bar->size()).intersects(zoomStrip(*canvas).geometry()));
    }
    EXPECT_EQ(zoomStripInset(*canvas), QPoint(12, 12));
}

TEST_F(MapCanvasTest, TheZoomButtonsStayPutWhateverThePercentage)
{
    // Scroll bars come at 8 times.
    const auto buttonPositions = [&] {
        std::vector<QPoint> positions;
        for (const char* name : {"Zoom Out", "Actual Size", "Zoom In", "Zoom to Fit"})
            positions.push_back(named(*canvas, name).mapTo(canvas, QPoint()));
        return positions;
    };
    const auto atActualSize = buttonPositions();
    for (const double scale : {0.55, 0.25, 1.25, 8.0}) {
        editor.perform([&] { workspace.canvas.zoom.setZoomScale(scale); });
        EXPECT_EQ(buttonPositions(), atActualSize) << scale;
    }
}

/// A level wider than the view, and as tall as the view at actual size.
class WideMapCanvasTest : public MapCanvasTest {
protected:
    WideMapCanvasTest() : MapCanvasTest(80, 20) {}
};

TEST_F(WideMapCanvasTest, EveryCellCanBeScrolledClearOfTheZoomStrip)
{
    const MapCell corner{level().width - 1, level().height - 1};
    // The window's own size, and the room that the canvas has on a 1366 by 768 screen at 200 %, at zooms whose cells
    // fit beside the strip.
    const std::vector<std::pair<QSize, std::vector<double>>> cases{{{900, 700}, {0.25, 1.0, 1.19, 8.0}},
                                                                   {{420, 200}, {0.25, 1.0, 1.19, 2.0}}};
    for (const auto& [size, scales] : cases) {
        resizeWindow(editor.window, size);
        for (const double scale : scales) {
            editor.perform([&] { workspace.canvas.zoom.setZoomScale(scale); });
            for (QScrollBar* bar : {view().horizontalScrollBar(), view().verticalScrollBar()})
                bar->setValue(bar->maximum());
            const double points = view().canvasGeometry().cellSize;
            const QRect cell(viewport().mapTo(canvas, at(corner) - QPoint(points / 2, points / 2)),
                             QSize(points, points));
            const QRect inSight(viewport().mapTo(canvas, QPoint()), viewport().size());
            EXPECT_TRUE(inSight.contains(cell)) << size.height() << " " << scale;
            EXPECT_FALSE(cell.intersects(zoomStrip(*canvas).geometry())) << size.height() << " " << scale;
        }
    }
}

/// A level wider and taller than the view.
class LargeMapCanvasTest : public MapCanvasTest {
protected:
    LargeMapCanvasTest() : MapCanvasTest(80, 40) {}
};

TEST_F(LargeMapCanvasTest, EachLevelKeepsItsScrollOffset)
{
    editor.perform([&] { workspace.canvas.zoom.setZoomScale(4); });
    view().horizontalScrollBar()->setValue(700);
    view().verticalScrollBar()->setValue(300);
    const Point stored = workspace.canvas.viewports.offsets.at(level().id);
    EXPECT_EQ(stored, (Point{700, 300}));

    auto& again = editor.show<MapCanvas>();
    EXPECT_EQ(again.view().scrollOffset(), QPoint(700, 300));
    const QPoint middle(view().visibleSize().width() / 2, view().visibleSize().height() / 2);
    const auto middleCell = [&](const MapCanvasView& shown) {
        const auto cell = shown.canvasGeometry().cellAt(QPointF(middle) * shown.devicePixelRatioF());
        return cell ? *cell : MapCell{-1, -1};
    };
    const MapCell before = middleCell(again.view());
    editor.perform([&] { workspace.canvas.zoomActions.zoomInAction(); });
    EXPECT_EQ(middleCell(again.view()), before) << "Zooming keeps the middle of the view";
}

TEST_F(LargeMapCanvasTest, ARevealScrollsTheSelectedCellToTheMiddle)
{
    editor.perform([&] { workspace.canvas.zoom.setZoomScale(4); });
    const MapCell cell{60, 30};
    const Uuid requestID{9, 9};
    editor.perform([&] {
        workspace.canvas.selectedCell = cell;
        workspace.canvas.revealRequest = MapCanvasRevealRequest{requestID, level().id, cell};
    });
    EXPECT_FALSE(workspace.canvas.revealRequest) << "The request is reported as handled";
    const QPoint middle(view().visibleSize().width() / 2, view().visibleSize().height() / 2);
    EXPECT_LE((view().cellCentre(cell) - middle).manhattanLength(), 2);

    // A request for another level is left for that level's canvas.
    const MapCanvasRevealRequest elsewhere{{9, 10}, {5, 5}, {1, 1}};
    editor.perform([&] { workspace.canvas.revealRequest = elsewhere; });
    EXPECT_EQ(workspace.canvas.revealRequest, elsewhere);
}

TEST_F(LargeMapCanvasTest, PanningWithSpaceOrTheMiddleButtonScrolls)
{
    editor.perform([&] { workspace.canvas.zoom.setZoomScale(4); });
    choose(Tool::tile("decal"));
    const QPoint start = view().scrollOffset();
    QTest::keyPress(&view(), Qt::Key_Space);
    press({0, 0});
    moveTo({-1, 0});
    EXPECT_EQ(view().scrollOffset().x(), start.x() + 128);
    release({-1, 0});
    QTest::keyRelease(&view(), Qt::Key_Space);
    EXPECT_TRUE(level().placements.size() == 2) << "Panning painted nothing";

    const QPoint before = view().scrollOffset();
    QTest::mousePress(&viewport(), Qt::MiddleButton, {}, at({1, 1}));
    const QPoint global = viewport().mapToGlobal(at({1, 1})) + QPoint(-64, 0);
    QMouseEvent move(QEvent::MouseMove, viewport().mapFromGlobal(global), global, Qt::NoButton, Qt::MiddleButton, {});
    QCoreApplication::sendEvent(&viewport(), &move);
    QTest::mouseRelease(&viewport(), Qt::MiddleButton, {}, viewport().mapFromGlobal(global));
    EXPECT_EQ(view().scrollOffset().x(), before.x() + 64);
}

TEST_F(MapCanvasTest, WhileATriggerIsEditedItsAreaIsPainted)
{
    editor.perform([&] {
        workspace.selectAssetPanelSection(AssetPanelSection::triggers);
        workspace.triggerWorkspace.selectTrigger(triggerID);
        workspace.triggerWorkspace.selectTool(TriggerWorkspaceTool::paint);
    });
    ASSERT_TRUE(view().gestures().presentation());
    EXPECT_FALSE(view().gestures().allowsUniversalErase());
    press({6, 0});
    moveTo({7, 0});
    EXPECT_TRUE(workspace.triggerWorkspace.regionPreview());
    release({7, 0});

    const MapTrigger* trigger = workspace.document().trigger(triggerID, level().id);
    ASSERT_TRUE(trigger);
    EXPECT_THAT(trigger->cells, testing::UnorderedElementsAre(MapCell{6, 0}, MapCell{7, 0}, MapCell{6, 1}));
    EXPECT_TRUE(level().placements.size() == 2) << "The map's tiles are not painted";
}

}  // namespace
}  // namespace vxm::test
