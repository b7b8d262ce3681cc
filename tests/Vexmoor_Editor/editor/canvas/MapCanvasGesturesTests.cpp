#include "Vexmoor_Editor/editor/canvas/MapCanvasGestures.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WorkspaceWindow.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using Mode = MapCanvasInteractionMode;
using testing::ElementsAre;

std::string text(const std::set<MapCell>& cells)
{
    std::string joined;
    for (const MapCell cell : cells)
        joined += fmt::format("{}{},{}", joined.empty() ? "" : " ", cell.x, cell.y);
    return joined;
}

/// Gestures on a trigger presentation whose callbacks write themselves down.
class TriggerGestures : public testing::Test {
protected:
    TriggerGestures()
    {
        TriggerCanvasPresentation& shown = presentation;
        shown.contextID = {4, 4};
        shown.spawns = {{TriggerSpawnHandle::draft({1, 1}), "chaser", {2, 2}, MapFacing::up, 1},
                        {TriggerSpawnHandle::draft({1, 2}), "turret", {2, 2}, MapFacing::left, 2}};
        shown.onSelectCell = [this](MapCell cell) { log(fmt::format("select {},{}", cell.x, cell.y)); };
        shown.onRegionGestureBegan = [this](TriggerRegionGestureKind kind, const std::set<MapCell>& cells) {
            log(fmt::format("began {} {}", kind == TriggerRegionGestureKind::paint ? "paint" : "erase", text(cells)));
        };
        shown.onRegionGestureChanged = [this](const std::set<MapCell>& cells) { log("changed " + text(cells)); };
        shown.onRegionGestureCommitted = [this](const std::set<MapCell>& cells) { log("committed " + text(cells)); };
        shown.onRegionGestureCancelled = [this] { log("cancelled"); };
        shown.onSpawnMoveBegan = [this](const TriggerSpawnHandle& handle) {
            log(fmt::format("move {}", handle.id.low));
        };
        shown.onSpawnMoveChanged = [this](MapCell cell) { log(fmt::format("to {},{}", cell.x, cell.y)); };
        shown.onSpawnMoveCommitted = [this](MapCell cell) { log(fmt::format("moved {},{}", cell.x, cell.y)); };
        shown.onSpawnMoveCancelled = [this] { log("stayed"); };
        shown.onSelectTool = [this](TriggerWorkspaceTool tool) { log(fmt::format("tool {}", static_cast<int>(tool))); };
        gestures.connect(input);
    }

    void show(TriggerWorkspacePane pane, TriggerWorkspaceTool tool)
    {
        presentation.pane = pane;
        presentation.tool = tool;
        gestures.setPresentation(presentation);
    }

    void log(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    TestWorkspace editor{VexmoorMapDocument(playablePackage())};
    MapCanvasGestures gestures{editor.workspace, [](const std::function<void()>& action) { action(); }};
    MapPointerInput input;
    TriggerCanvasPresentation presentation;
    std::vector<std::string> lines;
};

TEST_F(TriggerGestures, StrokesAndRectanglesShapeTheActivationArea)
{
    show(TriggerWorkspacePane::activationArea, TriggerWorkspaceTool::paint);
    EXPECT_EQ(gestures.effectiveInteractionMode(), Mode::paint);
    EXPECT_FALSE(gestures.allowsUniversalErase());
    input.begin(gestures.effectiveInteractionMode(), MapCell{1, 1});
    input.extend(MapCell{3, 1});
    input.extend(MapCell{1, 1});
    input.finish(true);
    EXPECT_THAT(take(), ElementsAre("began paint 1,1", "changed 1,1 2,1 3,1", "committed 1,1 2,1 3,1"));
    EXPECT_TRUE(gestures.preview().strokeCells.empty());

    show(TriggerWorkspacePane::activationArea, TriggerWorkspaceTool::rectangle);
    input.begin(gestures.effectiveInteractionMode(), MapCell{5, 2});
    input.extend(MapCell{3, 4});
    input.finish(true);
    EXPECT_THAT(take(), ElementsAre("began paint 5,2", "changed 3,2 4,2 5,2 3,3 4,3 5,3 3,4 4,4 5,4",
                                    "committed 3,2 4,2 5,2 3,3 4,3 5,3 3,4 4,4 5,4"));
    input.begin(gestures.effectiveInteractionMode(), MapCell{5, 2});
    input.extend(MapCell{5, 3});
    input.finish(false);
    EXPECT_THAT(take(), ElementsAre("began paint 5,2", "changed 5,2 5,3", "cancelled"));
    EXPECT_FALSE(gestures.preview().rectangleStart) << "The rectangle shows as the trigger's preview alone";

    show(TriggerWorkspacePane::activationArea, TriggerWorkspaceTool::erase);
    input.begin(gestures.effectiveInteractionMode(), MapCell{0, 0});
    input.finish(false);
    EXPECT_THAT(take(), ElementsAre("began erase 0,0", "cancelled"));
}

TEST_F(TriggerGestures, OutsideTheActivationAreaAPressSelects)
{
    for (const auto pane : {TriggerWorkspacePane::enemies, TriggerWorkspacePane::managerMessage}) {
        show(pane, TriggerWorkspaceTool::paint);
        EXPECT_EQ(gestures.effectiveInteractionMode(), Mode::select);
        input.begin(gestures.effectiveInteractionMode(), MapCell{4, 1});
        input.finish(true);
    }
    EXPECT_THAT(take(), ElementsAre("select 4,1", "select 4,1"));
}

TEST_F(TriggerGestures, AnEnemyIsDraggedToTheLastCellReached)
{
    show(TriggerWorkspacePane::activationArea, TriggerWorkspaceTool::select);
    EXPECT_FALSE(gestures.draggableSpawn({2, 2})) << "Enemies move only on their own pane";

    show(TriggerWorkspacePane::enemies, TriggerWorkspaceTool::select);
    const auto spawn = gestures.draggableSpawn({2, 2});
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->mobID, Identifier("turret")) << "The marker on top is the one taken";
    gestures.dragSpawn(*spawn, MapCell{2, 2});
    gestures.dragSpawn(*spawn, MapCell{2, 2});
    gestures.dragSpawn(*spawn, MapCell{3, 2});
    gestures.dragSpawn(*spawn, std::nullopt);
    EXPECT_EQ(gestures.preview().spawnDrag, spawn->id);
    gestures.endSpawnDrag();
    EXPECT_THAT(take(), ElementsAre("move 2", "to 2,2", "to 2,2", "to 3,2", "moved 3,2"));
    EXPECT_FALSE(gestures.preview().spawnDrag);

    // A new context drops the drag, which then ends without a move.
    gestures.dragSpawn(*spawn, MapCell{4, 4});
    gestures.clearTransientState();
    gestures.endSpawnDrag();
    EXPECT_THAT(take(), ElementsAre("move 2", "to 4,4", "stayed"));
}

}  // namespace
}  // namespace vxm::test
