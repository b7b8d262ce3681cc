#include "Vexmoor_Editor/editor/document/edits/CanvasEdits.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/editing/LevelEditor.h"
#include "VXMMapCore/editing/ListEditing.h"
#include "VXMMapCore/geometry/CellMask.h"
#include "VXMMapCore/geometry/MapKeyWallTopology.h"
#include "VXMMapCore/validation/CapacityValidation.h"
#include "VXMMapCore/validation/LevelFaults.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/FloodRegion.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"

namespace vxm {

CanvasEditingError CanvasEditingError::unsupportedBatchTool()
{
    return CanvasEditingError("Rectangle painting is available for tiles, mobs, powerups, and flags.");
}

CanvasEditingError CanvasEditingError::fillRequiresTile()
{
    return CanvasEditingError("Fill requires an active tile brush.");
}

CanvasEditingError CanvasEditingError::keyWallMustBeStraight()
{
    return CanvasEditingError(
        "Key walls must be painted as separate straight horizontal or vertical runs without bends or branches.");
}

}  // namespace vxm

namespace vxm::edits {
namespace {

using Kind = MapEditingTool::Kind;

void place(LevelEditor& editor, const MapEditingTool& tool, MapCell cell)
{
    switch (tool.kind) {
    case Kind::start: return editor.setStartCell(cell);
    case Kind::exit: return editor.setExitCell(cell);
    case Kind::breachPanel: return editor.setBreachPanel(cell);
    case Kind::tile: return editor.setTile(tool.id, cell);
    case Kind::key: return editor.placeKey(tool.id, cell);
    case Kind::mob: return editor.placeMob(tool.id, cell);
    case Kind::powerup: return editor.placePowerup(tool.id, cell);
    case Kind::flag: return editor.placeFlag(cell);
    }
}

void remove(LevelEditor& editor, const MapEditingTool& tool, MapCell cell)
{
    switch (tool.kind) {
    case Kind::start: return;
    case Kind::exit: return editor.clearExitCell(cell);
    case Kind::breachPanel: return editor.clearBreachPanel(cell);
    case Kind::tile: return editor.removePlacements(cell);
    case Kind::key: return editor.removeEntity(MapEntityKind::key(tool.id), cell);
    case Kind::mob: return editor.removeEntity(MapEntityKind::mob(), cell);
    case Kind::powerup: return editor.removeEntity(MapEntityKind::powerup(tool.id), cell);
    case Kind::flag: return editor.removeEntity(MapEntityKind::flag(), cell);
    }
}

using CellEdit = void (*)(LevelEditor&, const MapEditingTool&, MapCell);

void editCells(VXMMap& map, CellEdit edit, std::span<const MapCell> cells, const MapEditingTool& tool,
               const Uuid& levelID)
{
    LevelEditor editor(map, levelID);
    for (const MapCell cell : cells)
        edit(editor, tool, cell);
    editor.commit();
}

bool paintsKeyWall(const MapEditingTool& tool, const VXMMap& map)
{
    const MapTile* tile = tool.kind == Kind::tile ? map.tile(tool.id) : nullptr;
    return tile && tile->source.isKeyOrTouchWall();
}

bool areInOneLine(std::span<const MapCell> cells)
{
    return std::ranges::all_of(cells, [&](MapCell cell) { return cell.x == cells.front().x; }) ||
           std::ranges::all_of(cells, [&](MapCell cell) { return cell.y == cells.front().y; });
}

bool hasMalformedKeyWall(const VXMMap& map, const Uuid& levelID)
{
    const MapLevel* level = map.level(levelID);
    return level && !keyWallTopology(*level, map.tiles).malformedRegions().empty();
}

bool holdsTile(const MapLevel& level, MapCell cell, Identifier tileID)
{
    return std::ranges::any_of(level.placements, [&](const MapPlacement& placement) {
        return placement.cell() == cell && placement.tileID == tileID;
    });
}

}  // namespace

void applyTool(VexmoorMapDocument& document, MapCell cell, const MapEditingTool& tool, const Uuid& levelID)
{
    if (tool.kind == Kind::start)
        return setStartCell(document, cell, levelID);
    if (tool.kind == Kind::exit)
        return setExitCell(document, cell, levelID);

    document.editCampaign([&](VXMMap& map) {
        if (tool.kind == Kind::tile && !map.tile(tool.id))
            throw MapDocumentError::unknownTile(tool.id);
        if (tool.kind == Kind::mob && !map.mob(tool.id))
            throw MapDocumentError::unknownMob(tool.id);
        editCells(map, place, {&cell, 1}, tool, levelID);
    });
}

void paint(VexmoorMapDocument& document, std::span<const MapCell> cells, const MapEditingTool& tool,
           const Uuid& levelID)
{
    if (cells.empty())
        return;
    document.editCampaign([&](VXMMap& map) {
        const bool isKeyWall = paintsKeyWall(tool, map);
        if (isKeyWall && !areInOneLine(cells))
            throw CanvasEditingError::keyWallMustBeStraight();
        editCells(map, place, cells, tool, levelID);
        if (isKeyWall && hasMalformedKeyWall(map, levelID))
            throw CanvasEditingError::keyWallMustBeStraight();
    });
}

void paintRectangle(VexmoorMapDocument& document, const std::set<MapCell>& cells, const MapEditingTool& tool,
                    const Uuid& levelID)
{
    if (tool.isMarker())
        throw CanvasEditingError::unsupportedBatchTool();
    paint(document, std::vector(cells.begin(), cells.end()), tool, levelID);
}

void paintRectangle(VexmoorMapDocument& document, MapCell from, MapCell to, const MapEditingTool& tool,
                    const Uuid& levelID)
{
    std::set<MapCell> cells;
    for (Int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
        for (Int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x)
            cells.insert(cells.end(), {x, y});
    }
    paintRectangle(document, cells, tool, levelID);
}

void fill(VexmoorMapDocument& document, MapCell cell, const std::optional<MapEditingTool>& tool, const Uuid& levelID)
{
    const std::size_t index = levelIndex(levelID, document.campaign());
    if (!tool || tool->kind != Kind::tile)
        throw CanvasEditingError::fillRequiresTile();
    const MapLevel& level = document.campaign().levels[index];
    if (!level.contains(cell) || holdsTile(level, cell, tool->id))
        return;
    validateLevelArea(level, levelLabel(index));
    paint(document, floodRegion(level, cell), *tool, levelID);
}

void erase(VexmoorMapDocument& document, std::span<const MapCell> cells, const std::optional<MapEditingTool>& tool,
           const Uuid& levelID)
{
    if (cells.empty() || !tool)
        return;
    if (!document.level(levelID))
        throw MapDocumentError::unknownLevel(levelID);
    document.editCampaign([&](VXMMap& map) { editCells(map, remove, cells, *tool, levelID); });
}

void universalErase(VexmoorMapDocument& document, std::span<const MapCell> cells, const Uuid& levelID)
{
    if (cells.empty())
        return;
    editLevel(document, levelID, [&](MapLevel& level) {
        CellMask erased(level);
        for (const MapCell cell : cells)
            erased.insert(cell);
        removeIf(level.placements, [&](const MapPlacement& placement) { return erased.contains(placement.cell()); });
        removeIf(level.entities, [&](const MapEntityPlacement& entity) { return erased.contains(entity.cell); });
        if (level.exitCell && erased.contains(*level.exitCell))
            level.exitCell.reset();
    });
}

void placeFlag(VexmoorMapDocument& document, MapCell cell, const Uuid& levelID)
{
    applyTool(document, cell, MapEditingTool::flag(), levelID);
}

}  // namespace vxm::edits
