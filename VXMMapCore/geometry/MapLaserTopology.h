#pragma once

#include "VXMMapCore/model/MapLevel.h"
#include "VXMMapCore/model/MapTile.h"

#include <map>
#include <set>
#include <span>
#include <vector>

namespace vxm {

/// One laser tile placed on a cell.
struct MapLaserEndpoint {
    Identifier tileID;
    MapCell cell;

    bool operator==(const MapLaserEndpoint&) const = default;

    /// Row by row, then by tile.
    std::strong_ordering operator<=>(const MapLaserEndpoint& other) const
    {
        return cell != other.cell ? cell <=> other.cell : tileID <=> other.tileID;
    }
};

/// One beam between two endpoints; beams order by their first endpoint, then their second.
struct MapLaserConnection {
    enum class Orientation { horizontal, vertical };

    /// Takes, in either order, endpoints on two cells of one row or column.
    MapLaserConnection(const MapLaserEndpoint& a, const MapLaserEndpoint& b);

    /// The left or upper endpoint.
    MapLaserEndpoint first;
    MapLaserEndpoint second;
    Orientation orientation;
    /// The cells strictly between the endpoints, from `first` on.
    std::vector<MapCell> interiorCells;

    auto operator<=>(const MapLaserConnection&) const = default;
};

/// A level's laser endpoints, and the beams between those of one tile that face each other.
struct MapLaserTopology {
    /// How many cells away an endpoint's partner may be.
    static constexpr Int maximumReach = 15;

    MapLaserTopology() = default;
    /// Every collidable placement stops a beam, as the editor shows it.
    MapLaserTopology(const MapLevel& level, std::span<const MapTile> tiles);
    MapLaserTopology(const MapLevel& level, std::span<const MapTile> tiles, const std::set<MapCell>& blockedCells);

    /// Connected or not.
    std::set<MapLaserEndpoint> endpoints;
    /// In ascending order.
    std::vector<MapLaserConnection> connections;
    /// Each in ascending order; an endpoint without beams has no entry.
    std::map<MapLaserEndpoint, std::vector<MapLaserConnection>> connectionsByEndpoint;

    bool operator==(const MapLaserTopology&) const = default;
};

}  // namespace vxm

template <>
struct std::hash<vxm::MapLaserEndpoint> {
    std::size_t operator()(const vxm::MapLaserEndpoint& endpoint) const
    {
        return vxm::combineHashes(endpoint.tileID.hash(), std::hash<vxm::MapCell>{}(endpoint.cell));
    }
};

template <>
struct std::hash<vxm::MapLaserConnection> {
    std::size_t operator()(const vxm::MapLaserConnection& connection) const
    {
        const std::hash<vxm::MapLaserEndpoint> endpointHash;
        return vxm::combineHashes(endpointHash(connection.first), endpointHash(connection.second));
    }
};
