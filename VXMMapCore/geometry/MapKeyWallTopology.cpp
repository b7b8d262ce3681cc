#include "VXMMapCore/geometry/MapKeyWallTopology.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/geometry/CellNeighbours.h"

#include <numeric>
#include <tuple>
#include <unordered_set>

namespace vxm {

namespace {

/// The cells of each type, at the index of the type's rank.
std::vector<std::set<MapCell>> cellsByRank(std::span<const MapKeyWallCell> cells, std::span<const Identifier> typeIDs)
{
    std::unordered_map<Identifier, std::size_t> ranks;
    for (const Identifier typeID : typeIDs) {
        if (!ranks.emplace(typeID, ranks.size()).second)
            throw MapKeyWallTopologyError::duplicateTypeID(typeID);
    }

    std::vector<std::set<MapCell>> sorted(typeIDs.size());
    std::unordered_set<MapCell> occupied;
    for (const auto& [typeID, cell] : cells) {
        const std::size_t* rank = lookup(ranks, typeID);
        if (!rank)
            throw MapKeyWallTopologyError::unknownTypeID(typeID);
        if (!occupied.insert(cell).second)
            throw MapKeyWallTopologyError::duplicateCell(cell);
        sorted[*rank].insert(cell);
    }
    return sorted;
}

template <class IsWallType>
MapKeyWallTopology topologyOfTypes(const MapLevel& level, std::span<const MapTile> tiles, IsWallType isWallType)
{
    std::vector<Identifier> typeIDs;
    for (const MapTile& tile : tiles) {
        if (isWallType(tile.source))
            typeIDs.push_back(tile.id);
    }

    const std::unordered_set<Identifier> types(typeIDs.begin(), typeIDs.end());
    std::vector<MapKeyWallCell> cells;
    for (const MapPlacement& placement : level.placements) {
        if (types.contains(placement.tileID))
            cells.push_back({placement.tileID, placement.cell()});
    }
    return {cells, typeIDs};
}

}  // namespace

Int MapKeyWallRun::cellCount() const
{
    return (orientation == MapKeyWallOrientation::vertical ? maxY - minY : maxX - minX) + 1;
}

std::vector<MapCell> MapKeyWallRun::cells() const
{
    require(minX <= maxX && minY <= maxY, "A key-wall run must not end before it begins");
    const bool isVertical = orientation == MapKeyWallOrientation::vertical;
    std::vector<MapCell> cells;
    for (Int offset = 0; offset < cellCount(); ++offset)
        cells.push_back(isVertical ? MapCell{minX, minY + offset} : MapCell{minX + offset, minY});
    return cells;
}

MapKeyWallCellRole MapKeyWallRun::role(MapCell cell) const
{
    require(cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY,
            "A key-wall role requires a cell of the run");
    if (cellCount() == 1)
        return MapKeyWallCellRole::singleton;
    if (cell == MapCell{minX, minY})
        return MapKeyWallCellRole::top;
    return cell == MapCell{maxX, maxY} ? MapKeyWallCellRole::bottom : MapKeyWallCellRole::middle;
}

double MapKeyWallRun::midpointX() const
{
    return std::midpoint<double>(minX, maxX);
}

double MapKeyWallRun::midpointY() const
{
    return std::midpoint<double>(minY, maxY);
}

bool MapKeyWallRun::operator<(const MapKeyWallRun& other) const
{
    const auto order = [](const MapKeyWallRun& run) {
        return std::tie(run.typeRank, run.orientation, run.minX, run.minY, run.maxX, run.maxY);
    };
    return order(*this) < order(other);
}

MapKeyWallTopologyError MapKeyWallTopologyError::duplicateTypeID(Identifier typeID)
{
    return MapKeyWallTopologyError(fmt::format("duplicateTypeID({})", typeID));
}

MapKeyWallTopologyError MapKeyWallTopologyError::unknownTypeID(Identifier typeID)
{
    return MapKeyWallTopologyError(fmt::format("unknownTypeID({})", typeID));
}

MapKeyWallTopologyError MapKeyWallTopologyError::duplicateCell(MapCell cell)
{
    return MapKeyWallTopologyError(fmt::format("duplicateCell({},{})", cell.x, cell.y));
}

MapKeyWallTopology::MapKeyWallTopology(std::span<const MapKeyWallCell> cells, std::span<const Identifier> typeIDs)
{
    // Groups come out by rank and first cell, which is the order of the malformed regions.
    auto remaining = cellsByRank(cells, typeIDs);
    for (std::size_t rank = 0; rank < typeIDs.size(); ++rank) {
        while (!remaining[rank].empty())
            addGroup(typeIDs[rank], static_cast<Int>(rank), takeConnectedGroup(remaining[rank]));
    }

    std::sort(runs_.begin(), runs_.end());
    for (std::size_t index = 0; index < runs_.size(); ++index) {
        for (const MapCell cell : runs_[index].cells())
            runByCell_.emplace(cell, index);
    }
}

void MapKeyWallTopology::addGroup(Identifier typeID, Int typeRank, std::set<MapCell> group)
{
    const MapCell first = *group.begin();
    const MapCell last = *group.rbegin();
    const bool isColumn = std::ranges::all_of(group, [&](MapCell cell) { return cell.x == first.x; });
    if (isColumn || first.y == last.y) {
        const auto orientation = isColumn ? MapKeyWallOrientation::vertical : MapKeyWallOrientation::horizontal;
        runs_.push_back({typeID, typeRank, orientation, first.x, last.x, first.y, last.y});
    } else {
        malformedRegions_.push_back({typeID, std::move(group)});
    }
}

const MapKeyWallRun* MapKeyWallTopology::runContaining(const MapKeyWallCell& wallCell) const
{
    const std::size_t* index = lookup(runByCell_, wallCell.cell);
    return index && runs_[*index].typeID == wallCell.typeID ? &runs_[*index] : nullptr;
}

MapKeyWallTopology keyWallTopology(const MapLevel& level, std::span<const MapTile> tiles)
{
    return topologyOfTypes(level, tiles, [](const MapTileSource& source) { return source.isKeyOrTouchWall(); });
}

MapKeyWallTopology keyWallTopology(const MapLevel& level, std::span<const MapTile> tiles, const MapTileSource& source)
{
    return topologyOfTypes(level, tiles, [&](const MapTileSource& candidate) { return candidate == source; });
}

}  // namespace vxm
