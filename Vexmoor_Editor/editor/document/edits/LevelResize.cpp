#include "Vexmoor_Editor/editor/document/edits/LevelResize.h"

#include "VXMMapCore/validation/MapValidation.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"

#include <algorithm>

namespace vxm {
namespace {

/// Carries cells from a level's old bounds to its new ones.
class CellShift {
public:
    CellShift(const MapLevel& level, Int width, Int height, LevelResizeAnchor anchor)
        : bounds_{.width = width, .height = height},
          dx_(offset(width - level.width, static_cast<int>(anchor) % anchorsPerRow)),
          dy_(offset(height - level.height, static_cast<int>(anchor) / anchorsPerRow))
    {
    }

    MapCell moved(MapCell cell) const { return {cell.x + dx_, cell.y + dy_}; }

    /// Nothing for a cell that falls outside.
    std::optional<MapCell> kept(MapCell cell) const
    {
        return bounds_.contains(moved(cell)) ? std::optional(moved(cell)) : std::nullopt;
    }

    MapCell clamped(MapCell cell) const
    {
        const MapCell target = moved(cell);
        return {std::clamp<Int>(target.x, 0, bounds_.width - 1), std::clamp<Int>(target.y, 0, bounds_.height - 1)};
    }

    /// The entities or spawns that stay inside, moved.
    template <class Items>
    auto keptItems(const Items& items) const
    {
        std::vector<typename Items::value_type> result;
        for (const auto& item : items) {
            if (const auto cell = kept(item.cell))
                result.emplace_back(item).cell = *cell;
        }
        return result;
    }

private:
    static constexpr int anchorsPerRow = 3;

    /// None, half or all of the growth, for the anchor's first, middle or last position along an axis.
    static Int offset(Int growth, int position) { return std::array<Int, 3>{0, growth / 2, growth}[position]; }

    MapLevel bounds_;
    Int dx_;
    Int dy_;
};

std::vector<MapPlacement> shifted(const BlockList<MapPlacement>& placements, const CellShift& shift)
{
    std::vector<MapPlacement> result;
    for (const MapPlacement& placement : placements) {
        if (const auto cell = shift.kept(placement.cell()))
            result.push_back({placement.tileID, cell->x, cell->y, placement.role});
    }
    return result;
}

MapTrigger shifted(const MapTrigger& trigger, const CellShift& shift)
{
    MapTrigger result{trigger.id, {}, trigger.action};
    for (const MapCell cell : trigger.cells) {
        if (const auto target = shift.kept(cell))
            result.cells.insert(*target);
    }
    if (trigger.action.isEnemySpawns())
        result.action = MapTriggerAction::enemySpawns(shift.keptItems(trigger.action.spawns()));
    return result;
}

void resizeInPlace(MapLevel& level, Int width, Int height, LevelResizeAnchor anchor)
{
    if (width < 1 || height < 1)
        throw ResizeLevelError::invalidDimensions();
    level = resized(level, width, height, anchor);
}

void countTriggerLosses(LevelResizePlan& plan, const MapLevel& before, const MapLevel& after)
{
    for (std::size_t index = 0; index < before.triggers.size(); ++index) {
        const MapTrigger& original = before.triggers[index];
        const MapTrigger& remainder = after.triggers[index];
        plan.removedTriggerCellCount += std::ssize(original.cells) - std::ssize(remainder.cells);
        plan.removedTriggerEnemyCount += std::ssize(original.action.spawns()) - std::ssize(remainder.action.spawns());
        if (original != remainder)
            ++plan.affectedTriggerCount;
    }
}

}  // namespace

ResizeLevelError ResizeLevelError::invalidDimensions()
{
    return ResizeLevelError("Level width and height must both be at least 1.");
}

MapLevel resized(const MapLevel& level, Int width, Int height, LevelResizeAnchor anchor)
{
    require(width >= 1 && height >= 1, "A level is resized to at least one cell");
    const CellShift shift(level, width, height, anchor);
    MapLevel result = level;
    result.width = width;
    result.height = height;
    result.placements = shifted(level.placements, shift);
    result.entities = shift.keptItems(level.entities);
    for (MapTrigger& trigger : result.triggers.edit())
        trigger = shifted(trigger, shift);
    result.startCell = shift.clamped(level.startCell);
    result.exitCell = level.exitCell.and_then([&](MapCell cell) { return shift.kept(cell); });
    return result;
}

LevelResizePlan resizePlan(const VexmoorMapDocument& document, const Uuid& levelID, Int width, Int height,
                           LevelResizeAnchor anchor)
{
    VXMMap candidate = document.campaign();
    const std::size_t index = levelIndex(levelID, candidate);
    resizeInPlace(candidate.levels.edit(index), width, height, anchor);
    validateForGameplay(candidate, document.wad());

    const MapLevel& before = document.campaign().levels[index];
    const MapLevel& after = candidate.levels[index];
    LevelResizePlan plan{
        .width = width,
        .height = height,
        .removedTileCount = std::ssize(before.placements) - std::ssize(after.placements),
        .removedEntityCount = std::ssize(before.entities) - std::ssize(after.entities),
        .exitRemoved = before.exitCell && !after.exitCell,
        .previousStart = before.startCell,
        .resizedStart = after.startCell,
        .startClipped = CellShift(before, width, height, anchor).moved(before.startCell) != after.startCell,
    };
    countTriggerLosses(plan, before, after);
    return plan;
}

void edits::resizeLevel(VexmoorMapDocument& document, const Uuid& levelID, Int width, Int height,
                        LevelResizeAnchor anchor)
{
    editLevel(document, levelID, [&](MapLevel& level) { resizeInPlace(level, width, height, anchor); });
}

}  // namespace vxm
