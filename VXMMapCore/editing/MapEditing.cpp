#include "VXMMapCore/editing/MapEditing.h"

#include "VXMMapCore/editing/LevelEditor.h"
#include "VXMMapCore/editing/ListEditing.h"

#include <algorithm>

namespace vxm {
namespace {

template <class Edit, class... Arguments>
void editOnce(VXMMap& map, const Uuid& levelID, Edit edit, const Arguments&... arguments)
{
    LevelEditor editor(map, levelID);
    (editor.*edit)(arguments...);
    editor.commit();
}

/// Unlike `std::clamp`, this is defined for a size below one.
Int clampedInto(Int coordinate, Int size)
{
    return std::min(std::max<Int>(coordinate, 0), saturatingAdd(size, -1));
}

}  // namespace

void setTile(VXMMap& map, Identifier tileID, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::setTile, tileID, cell);
}

void removePlacements(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::removePlacements, cell);
}

void setBreachPanel(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::setBreachPanel, cell);
}

void clearBreachPanel(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::clearBreachPanel, cell);
}

void setStartCell(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::setStartCell, cell);
}

void setExitCell(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::setExitCell, cell);
}

void clearExitCell(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::clearExitCell, cell);
}

void placeMob(VXMMap& map, Identifier mobID, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::placeMob, mobID, cell);
}

void placeFlag(VXMMap& map, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::placeFlag, cell);
}

void placePowerup(VXMMap& map, Identifier powerupID, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::placePowerup, powerupID, cell);
}

void placeKey(VXMMap& map, Identifier keyWallID, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::placeKey, keyWallID, cell);
}

void removeEntity(VXMMap& map, const MapEntityKind& kind, MapCell cell, const Uuid& levelID)
{
    editOnce(map, levelID, &LevelEditor::removeEntity, kind, cell);
}

void placePowerups(VXMMap& map, Identifier powerupID, std::span<const MapCell> cells, const Uuid& levelID)
{
    LevelEditor editor(map, levelID);
    for (const MapCell cell : cells)
        editor.placePowerup(powerupID, cell);
    editor.commit();
}

void resizeLevel(VXMMap& map, const Uuid& levelID, std::optional<Int> width, std::optional<Int> height)
{
    const MapLevel* current = map.level(levelID);
    if (!current)
        return;

    MapLevel level = *current;
    level.width = width.value_or(level.width);
    level.height = height.value_or(level.height);
    removeIf(level.placements, [&](const MapPlacement& placement) { return !level.contains(placement.cell()); });
    removeIf(level.entities, [&](const MapEntityPlacement& entity) { return !level.contains(entity.cell); });
    level.startCell = {clampedInto(level.startCell.x, level.width), clampedInto(level.startCell.y, level.height)};
    if (level.exitCell && !level.contains(*level.exitCell))
        level.exitCell.reset();

    if (level != *current)
        map.editLevel(levelID) = std::move(level);
}

}  // namespace vxm
