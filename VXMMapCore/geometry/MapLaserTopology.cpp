#include "VXMMapCore/geometry/MapLaserTopology.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/geometry/CellNeighbours.h"
#include "VXMMapCore/geometry/LevelTerrain.h"

namespace vxm {

namespace {

using LasersByCell = std::unordered_map<MapCell, Identifier>;

constexpr CellStep rightwards{1, 0};
constexpr CellStep downwards{0, 1};

template <class Cells>
std::optional<MapLaserEndpoint> partner(const MapLaserEndpoint& endpoint, CellStep step, const LasersByCell& lasers,
                                        const Cells& blocked)
{
    MapCell cell = endpoint.cell;
    for (Int distance = 1; distance <= MapLaserTopology::maximumReach; ++distance) {
        const std::optional<MapCell> next = neighbour(cell, step);
        if (!next)
            break;
        cell = *next;
        if (const Identifier* tileID = lookup(lasers, cell)) {
            // Any other endpoint shadows those behind it.
            if (distance == 1 || *tileID != endpoint.tileID)
                break;
            return MapLaserEndpoint{*tileID, cell};
        }
        if (blocked.contains(cell))
            break;
    }
    return std::nullopt;
}

template <class Cells>
void build(MapLaserTopology& topology, const MapLevel& level, const TileIndex& tiles, const Cells& blocked)
{
    LasersByCell lasers;
    for (const MapPlacement& placement : level.placements) {
        if (tiles.isKind(placement.tileID, MapTileSource::Kind::laser) &&
            lasers.emplace(placement.cell(), placement.tileID).second)
            topology.endpoints.insert({placement.tileID, placement.cell()});
    }

    // Looking only right and then down finds each beam once, and in ascending order.
    for (const MapLaserEndpoint& endpoint : topology.endpoints) {
        for (const CellStep step : {rightwards, downwards}) {
            if (const auto other = partner(endpoint, step, lasers, blocked))
                topology.connections.emplace_back(endpoint, *other);
        }
    }
    for (const MapLaserConnection& connection : topology.connections) {
        topology.connectionsByEndpoint[connection.first].push_back(connection);
        topology.connectionsByEndpoint[connection.second].push_back(connection);
    }
}

}  // namespace

MapLaserConnection::MapLaserConnection(const MapLaserEndpoint& a, const MapLaserEndpoint& b)
    : first(std::min(a, b)),
      second(std::max(a, b)),
      orientation(a.cell.y == b.cell.y ? Orientation::horizontal : Orientation::vertical)
{
    require((a.cell.x == b.cell.x) != (a.cell.y == b.cell.y), "Laser endpoints must be two cells of a row or column");
    const CellStep step = orientation == Orientation::horizontal ? rightwards : downwards;
    for (MapCell cell = *neighbour(first.cell, step); cell != second.cell; cell = *neighbour(cell, step))
        interiorCells.push_back(cell);
}

MapLaserTopology::MapLaserTopology(const MapLevel& level, std::span<const MapTile> tiles)
{
    const TileIndex index(tiles);
    build(*this, level, index, LevelTerrain(level, index).collidable);
}

MapLaserTopology::MapLaserTopology(const MapLevel& level, std::span<const MapTile> tiles,
                                   const std::set<MapCell>& blockedCells)
{
    build(*this, level, TileIndex(tiles), blockedCells);
}

}  // namespace vxm
