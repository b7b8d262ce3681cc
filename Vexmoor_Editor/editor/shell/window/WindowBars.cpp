#include "Vexmoor_Editor/editor/shell/window/WindowBars.h"

#include "VXMMapCore/validation/GameplayCapacityProfile.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/CampaignActions.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

#include <fmt/format.h>

namespace vxm {
namespace {

using GameplayCapacityProfile::maximumLevelCount;

constexpr int statusBarHeight = 24;

ui::Condition showsLevel(const Workspace& workspace)
{
    return [&workspace] { return workspace.destination().isLevel(); };
}

bool showsTriggerPane(const Workspace& workspace, TriggerWorkspacePane pane)
{
    return workspace.currentLevel() && workspace.assetPanelSection() == AssetPanelSection::triggers &&
           workspace.triggerWorkspace.pane() == pane;
}

ui::View levelStepper(Workspace& workspace)
{
    const auto stepButton = [&](const char* symbol, const char* title, int offset) {
        return ui::iconButton(symbol, title, [&workspace, offset] { actions::selectLevel(workspace, offset); })
            .enabledIf([&workspace, offset] { return actions::canSelectLevel(workspace, offset); });
    };
    return ui::row({stepButton("chevron.up", "Previous Level", -1), stepButton("chevron.down", "Next Level", 1)},
                   {.spacing = 0})
        .visibleIf(showsLevel(workspace));
}

std::string triggerToolHelp(TriggerWorkspaceTool tool)
{
    switch (tool) {
    case TriggerWorkspaceTool::paint: return "Drag to add cells to the trigger's activation area.";
    case TriggerWorkspaceTool::rectangle: return "Drag between two corners to add a rectangular activation area.";
    case TriggerWorkspaceTool::erase: return "Drag to remove cells from the trigger's activation area.";
    case TriggerWorkspaceTool::select: break;
    }
    return "Select a trigger by clicking its activation area.";
}

ui::View triggerToolPicker(Workspace& workspace)
{
    TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
    const auto choices = [&] {
        std::vector<ui::Choice<TriggerWorkspaceTool>> offered;
        for (const TriggerWorkspaceTool tool : triggers.availableTools(workspace.currentLevel()).tools) {
            const auto mode = canvasModeChoice(actions::interactionMode(tool));
            offered.push_back({tool, mode.title, mode.symbol, triggerToolHelp(tool)});
        }
        return offered;
    };
    const auto tool =
        ui::binding([&] { return triggers.tool(); }, [&](TriggerWorkspaceTool chosen) { triggers.selectTool(chosen); });
    return ui::segmentedControl("Trigger Tool", {tool, choices}, ui::SegmentStyle::symbols).visibleIf([&, choices] {
        return showsTriggerPane(workspace, TriggerWorkspacePane::activationArea) && !choices().empty();
    });
}

ui::View enemiesHint(Workspace& workspace)
{
    return ui::symbolLabel("mappin.and.ellipse", "Place and drag enemies on the map", ui::TextRole::body,
                           ui::Tone::secondary)
        .visibleIf([&] {
            return showsTriggerPane(workspace, TriggerWorkspacePane::enemies) &&
                   !workspace.triggerDraftLevelWasRemoved();
        });
}

ui::View canvasToolPicker(Workspace& workspace)
{
    const auto choices = [&] {
        std::vector<ui::Choice<MapCanvasInteractionMode>> offered;
        for (const MapCanvasInteractionMode mode : workspace.offeredCanvasModes().modes)
            offered.push_back(canvasModeChoice(mode));
        return offered;
    };
    return ui::segmentedControl("Canvas Tool", {workspace.canvas.interactionMode, choices}, ui::SegmentStyle::symbols)
        .visibleIf([&] { return !workspace.offeredCanvasModes().modes.empty(); });
}

ui::View playButton(Workspace& workspace)
{
    const auto playMenu = [&](ui::Menu& menu) {
        const bool canPlayLevel = workspace.currentLevel() != nullptr;
        menu.item("Play Current Level", [&] { actions::requestLevelPlaytest(workspace, false); })
            .enabledIf(canPlayLevel);
        menu.item("Play From Current Level", [&] { actions::requestLevelPlaytest(workspace, true); })
            .enabledIf(canPlayLevel);
        menu.item("Play From Main Menu", [&] { actions::requestMainMenuPlaytest(workspace); });
    };
    return ui::toolbarButton(
        "play.fill", "Play", [&] { actions::playDefaultPlaytest(workspace); }, playMenu);
}

ui::View canvasDisplayButton(CanvasState& canvas)
{
    return ui::menuButton("square.3.layers.3d", "Canvas Display", [&](ui::Menu& menu) {
        menu.toggle("Grid", canvas.showGrid);
        menu.toggle("Entities", canvas.showEntities);
        menu.toggle("Collisions", canvas.showCollisions);
        menu.toggle("Breach Panels", canvas.showBreachPanels)
            .enabledIf(canvas.editingTool != MapEditingTool::breachPanel());
    });
}

ui::View mapUtilitiesButton(Workspace& workspace)
{
    return ui::iconButton(
        "sidebar.right", [&] { return mapUtilitiesTitle(workspace); },
        [&] {
            showOrHideSidePane(workspace, Workspace::PaneRoom::Pane::mapUtilities, workspace.mapUtilitiesPresented);
        });
}

ui::View cellReadout(Workspace& workspace)
{
    const ui::View readout = ui::symbolLabel(
        "scope", [&] { return actions::cellReadout(workspace); }, ui::TextRole::caption);
    const Subscription hover = workspace.hoverChanged.observe([readout] { ui::refresh(readout); });
    // The condition holds the subscription, so that it ends with the widget.
    return readout.visibleIf([&, hover] { return workspace.destination().isLevel(); });
}

}  // namespace

ui::View editorToolbar(Workspace& workspace)
{
    const ui::View pageTitle = ui::label([&] { return actions::pageTitle(workspace); }, ui::TextRole::headline);
    // The buttons give up their titles before the page's title is cut.
    pageTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    const ui::View title = ui::row({pageTitle}, {.margins = ui::inset(6, 0)});
    const ui::View validate =
        ui::toolbarButton("checkmark.shield", "Validate", [&] { actions::validateForGameplay(workspace); });
    return ui::toolbar(
        {levelStepper(workspace), title},
        {canvasToolPicker(workspace), triggerToolPicker(workspace), enemiesHint(workspace)},
        {validate, playButton(workspace), canvasDisplayButton(workspace.canvas).visibleIf(showsLevel(workspace)),
         mapUtilitiesButton(workspace).visibleIf(showsLevel(workspace))});
}

ui::View editorStatusBar(Workspace& workspace)
{
    const auto count = [&] { return std::ssize(workspace.campaign().levels); };
    const ui::View levels =
        ui::label([=] { return fmt::format("{}/{} levels", count(), maximumLevelCount); }, ui::TextRole::caption,
                  [=] { return count() > maximumLevelCount ? ui::Tone::error : ui::Tone::secondary; });
    return ui::row({cellReadout(workspace), ui::spacer(), levels}, {.spacing = 16, .margins = ui::inset(12, 0)})
        .height(statusBarHeight);
}

ui::Choice<MapCanvasInteractionMode> canvasModeChoice(MapCanvasInteractionMode mode)
{
    using enum MapCanvasInteractionMode;
    switch (mode) {
    case paint: return {mode, "Paint", "paintbrush.fill", "Drag to paint with the selected brush."};
    case erase:
        return {mode, "Erase", "eraser.fill",
                "Drag to remove tiles, entities, and the exit. The start position is required."};
    case eyedropper: return {mode, "Eyedropper", "eyedropper", "Pick a placed tile, entity, start, exit, or trigger."};
    case fill:
        return {mode, "Fill", "drop.fill",
                "Paint the connected region matching the clicked cell with the selected tile."};
    case rectangle:
        return {mode, "Rectangle", "rectangle.dashed",
                "Drag between two corners to paint every cell in the rectangle."};
    case select: break;
    }
    return {mode, "Select", "cursorarrow", "Highlight a map cell without changing it."};
}

std::string mapUtilitiesTitle(const Workspace& workspace)
{
    return showsSidePane(workspace, Workspace::PaneRoom::Pane::mapUtilities, workspace.mapUtilitiesPresented)
               ? "Hide Map Utilities"
               : "Show Map Utilities";
}

bool showsSidePane(const Workspace& workspace, Workspace::PaneRoom::Pane pane, bool isShown)
{
    using enum Workspace::PaneRoom::Pane;
    const Workspace::PaneRoom& room = workspace.paneRoom;
    switch (pane) {
    case sidebar: return isShown && !room.sidebarGaveWay;
    case levelList: return isShown && !room.levelListGaveWay;
    case mapUtilities: return isShown && !room.mapUtilitiesGaveWay;
    case none: break;
    }
    return isShown;
}

void showOrHideSidePane(Workspace& workspace, Workspace::PaneRoom::Pane pane, bool& isShown)
{
    Workspace::PaneRoom& room = workspace.paneRoom;
    if (showsSidePane(workspace, pane, isShown)) {
        isShown = false;
        if (room.kept == pane)
            room.kept = Workspace::PaneRoom::Pane::none;
    } else {
        isShown = true;
        room.kept = pane;
    }
}

}  // namespace vxm
