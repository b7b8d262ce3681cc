#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "tests/Vexmoor_Editor/editor/workspace/WorkspaceFixture.h"

namespace vxm::test {
namespace {

using CanvasActions = WorkspaceFixture;
using Mode = MapCanvasInteractionMode;
using Tool = MapEditingTool;

TEST_F(CanvasActions, TheModeFollowsTheToolAndTheTab)
{
    canvas.showBreachPanels = false;
    act([&] { canvas.editingTool = Tool::breachPanel(); });
    EXPECT_EQ(canvas.interactionMode, Mode::paint);
    EXPECT_TRUE(canvas.showBreachPanels);
    act([&] { actions::setCanvasMode(workspace, Mode::fill); });
    EXPECT_EQ(canvas.interactionMode, Mode::paint);

    act([&] { canvas.editingTool = Tool::mob("turret"); });
    act([&] { actions::setCanvasMode(workspace, Mode::rectangle); });
    act([&] { workspace.selectAssetPanelSection(AssetPanelSection::level); });
    EXPECT_EQ(actions::canvasInteractionMode(workspace), Mode::select);
    act([&] { workspace.selectAssetPanelSection(AssetPanelSection::place); });
    EXPECT_EQ(actions::canvasInteractionMode(workspace), Mode::rectangle);

    edit([](auto& document) { edits::removeMob(document, "turret"); });
    EXPECT_FALSE(canvas.editingTool);
    EXPECT_EQ(canvas.interactionMode, Mode::select);
}

TEST_F(CanvasActions, OnlyAGestureThatChangesSomethingNamesAStep)
{
    const DocumentHistory& history = workspace.history();
    act([&] { canvas.editingTool = Tool::tile("decal"); });
    act([&] { actions::paintRectangle(workspace, {6, 1}, {5, 0}); });
    EXPECT_EQ(history.undoActionName(), "Paint Rectangle");

    act([&] { actions::fillCell(workspace, {5, 0}); });
    act([&] { actions::eraseCell(workspace, {1, 1}); });
    act([&] { canvas.editingTool = Tool::start(); });
    act([&] { actions::fillCell(workspace, {1, 1}); });
    EXPECT_EQ(workspace.mapErrorMessage, "Fill requires an active tile brush.");
    EXPECT_EQ(history.undoActionName(), "Paint Rectangle");
    EXPECT_TRUE(workspace.history().undo());
    EXPECT_FALSE(history.isEdited());
}

TEST_F(CanvasActions, ErasingWithTheBreachToolLeavesTheWall)
{
    workspace.setHoveredCell(MapCell{3, 4});
    const std::size_t placements = workspace.currentLevel()->placements.size();
    EXPECT_EQ(actions::cellReadout(workspace),
              "3, 4 · Breach Panel · " + workspace.campaign().tile("wall")->displayName);

    act([&] { canvas.editingTool = Tool::breachPanel(); });
    act([&] { actions::eraseCell(workspace, {3, 4}); });
    EXPECT_EQ(actions::cellReadout(workspace), "3, 4");
    EXPECT_EQ(workspace.currentLevel()->placements.size(), placements);
    act([&] { actions::universalEraseCell(workspace, {3, 4}); });
    EXPECT_EQ(workspace.currentLevel()->placements.size(), placements - 1);
}

TEST_F(CanvasActions, TheEyedropperPicksWhatLiesUppermost)
{
    const std::pair<MapCell, Tool> cases[] = {
        {{3, 4}, Tool::breachPanel()}, {{2, 4}, Tool::tile("wall")},      {{0, 0}, Tool::start()},
        {{6, 2}, Tool::exit()},        {{0, 3}, Tool::powerup("health")}, {{2, 3}, Tool::mob("chaser")},
        {{0, 2}, Tool::flag()},
    };
    for (const auto& [cell, tool] : cases) {
        canvas.interactionMode = Mode::eyedropper;
        act([&] { actions::eyedropCell(workspace, cell); });
        EXPECT_EQ(canvas.editingTool, tool);
        EXPECT_EQ(canvas.interactionMode, Mode::paint);
    }

    canvas.interactionMode = Mode::eyedropper;
    act([&] { actions::eyedropCell(workspace, {1, 1}); });
    EXPECT_EQ(canvas.interactionMode, Mode::eyedropper);
    act([&] { actions::eyedropCell(workspace, {3, 2}); });
    EXPECT_EQ(canvas.editingTool, Tool::flag());
    EXPECT_EQ(workspace.triggerWorkspace.selectedTriggerID(), triggerID);
    EXPECT_EQ(workspace.assetPanelSection(), AssetPanelSection::triggers);
}

TEST(CanvasZoom, StaysWithinItsLimits)
{
    CanvasZoom zoom;
    zoom.zoomOut();
    EXPECT_EQ(zoom.percentage(), 80);
    zoom.setZoomScale(10);
    zoom.handleMagnify(-0.95);
    EXPECT_EQ(zoom.percentage(), 80);
    zoom.zoomToFit({.width = 40, .height = 25}, {1328, 872});
    zoom.zoomToFit({.width = 0, .height = 25}, {40, 872});
    EXPECT_EQ(zoom.zoomScale(), 1);
    zoom.zoomToFit({.width = 40, .height = 25}, {40, 872});
    EXPECT_EQ(zoom.zoomScale(), CanvasZoom::minimum);
}

}  // namespace
}  // namespace vxm::test
