#include "VXMMapCore/validation/LevelFaults.h"

#include "VXMMapCore/geometry/LevelReachability.h"

namespace vxm {

std::string levelLabel(std::size_t levelIndex)
{
    return fmt::format("Level {}", levelIndex + 1);
}

std::vector<UnreachablePlace> unreachablePlaces(const MapLevel& level, const LevelTerrain& terrain,
                                                const DefinitionIndex& definitions)
{
    using Kind = UnreachablePlace::Kind;
    const auto [closed, open, unreachablePanels] = breachPanelReachability(level, terrain);

    std::vector<UnreachablePlace> places;
    places.reserve(unreachablePanels.size());
    for (const MapCell cell : unreachablePanels)
        places.push_back({Kind::breachPanel, cell});
    for (const MapTrigger& trigger : level.triggers) {
        for (const MapCell cell : trigger.cells) {
            if (!open.contains(cell))
                places.push_back({Kind::triggerCell, cell, trigger.id});
        }
    }
    for (const MapEntityPlacement& entity : level.entities) {
        if (entity.isFlag() && !closed.contains(entity.cell))
            places.push_back({Kind::flag, entity.cell});
        if (definitions.isUpgradeFragment(entity) && !open.contains(entity.cell))
            places.push_back({Kind::upgradeFragment, entity.cell});
    }
    if (level.exitCell && !terrain.collidable.contains(*level.exitCell) && !closed.contains(*level.exitCell))
        places.push_back({Kind::exit, *level.exitCell});
    return places;
}

MapKeyWallTopology validatedKeyWallTopology(const MapLevel& level, std::span<const MapTile> tiles)
{
    try {
        return keyWallTopology(level, tiles);
    } catch (const MapKeyWallTopologyError& error) {
        fatal(fmt::format("Validated key-wall topology failed for level '{}': {}", level.id, error.what()));
    }
}

std::vector<OpeningWallFault> openingWallFaults(const MapKeyWallTopology& topology, const TileIndex& tiles)
{
    std::vector<OpeningWallFault> faults;
    for (const MapKeyWallRun& run : topology.runs()) {
        if (run.cellCount() >= 2)
            continue;
        std::string message = fmt::format("Opening wall '{}' at {},{} must be at least 2 cells long.",
                                          tiles.find(run.typeID)->displayName, run.minX, run.minY);
        faults.push_back({run.typeID, {run.minX, run.minY}, std::nullopt, std::move(message)});
    }
    for (std::size_t index = 0; index < topology.malformedRegions().size(); ++index) {
        const auto& [typeID, cells] = topology.malformedRegions()[index];
        std::string message =
            fmt::format("Opening wall '{}' must be one straight horizontal or vertical run without bends or branches.",
                        tiles.find(typeID)->displayName);
        faults.push_back({typeID, *cells.begin(), index, std::move(message)});
    }
    return faults;
}

}  // namespace vxm
