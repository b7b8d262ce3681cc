#pragma once

#include "Platform/base/Error.h"
#include "VXMMapCore/model/MapLevel.h"
#include "VXMMapCore/model/MapTile.h"

#include <set>
#include <span>
#include <unordered_map>
#include <vector>

namespace vxm {

/// One painted cell of a key wall or a touch wall.
struct MapKeyWallCell {
    Identifier typeID;
    MapCell cell;

    bool operator==(const MapKeyWallCell&) const = default;
};

enum class MapKeyWallOrientation { vertical, horizontal };

/// A cell's place in its run. In a horizontal run `top` is the left end and `bottom` the right one.
enum class MapKeyWallCellRole { singleton, top, middle, bottom };

/// A straight line of wall cells of one type, with inclusive bounds. A run of one cell is vertical.
struct MapKeyWallRun {
    Identifier typeID;
    /// The type's position in the type list.
    Int typeRank = 0;
    MapKeyWallOrientation orientation = MapKeyWallOrientation::vertical;
    Int minX = 0;
    Int maxX = 0;
    Int minY = 0;
    Int maxY = 0;

    Int cellCount() const;
    /// From the top or left end.
    std::vector<MapCell> cells() const;
    /// The cell must be one of the run's.
    MapKeyWallCellRole role(MapCell cell) const;
    double midpointX() const;
    double midpointY() const;

    bool operator==(const MapKeyWallRun&) const = default;
    /// By type rank, then vertical before horizontal, then by position.
    bool operator<(const MapKeyWallRun& other) const;
};

/// Joined wall cells of one type that bend or branch.
struct MapKeyWallMalformedRegion {
    Identifier typeID;
    std::set<MapCell> cells;

    bool operator==(const MapKeyWallMalformedRegion&) const = default;
};

/// Wall cells or types from which no topology can be built. A validated level has none.
class MapKeyWallTopologyError : public Error {
public:
    using Error::Error;

    static MapKeyWallTopologyError duplicateTypeID(Identifier typeID);
    static MapKeyWallTopologyError unknownTypeID(Identifier typeID);
    static MapKeyWallTopologyError duplicateCell(MapCell cell);
};

/// A level's key-wall and touch-wall cells, grouped into runs.
class MapKeyWallTopology {
public:
    MapKeyWallTopology() = default;
    /// `typeIDs` gives the types their ranks. Throws `MapKeyWallTopologyError`.
    MapKeyWallTopology(std::span<const MapKeyWallCell> cells, std::span<const Identifier> typeIDs);

    /// In ascending order.
    const std::vector<MapKeyWallRun>& runs() const { return runs_; }
    /// By type rank, then by first cell.
    const std::vector<MapKeyWallMalformedRegion>& malformedRegions() const { return malformedRegions_; }
    /// Null when the cell is in no run of that type.
    const MapKeyWallRun* runContaining(const MapKeyWallCell& wallCell) const;

private:
    void addGroup(Identifier typeID, Int typeRank, std::set<MapCell> group);

    std::vector<MapKeyWallRun> runs_;
    std::vector<MapKeyWallMalformedRegion> malformedRegions_;
    std::unordered_map<MapCell, std::size_t> runByCell_;
};

/// The level's key walls and touch walls, ranked in tile order. Throws `MapKeyWallTopologyError`.
MapKeyWallTopology keyWallTopology(const MapLevel& level, std::span<const MapTile> tiles);
/// The same for the tiles of one source, such as `MapTileSource::keyWall()`.
MapKeyWallTopology keyWallTopology(const MapLevel& level, std::span<const MapTile> tiles, const MapTileSource& source);

}  // namespace vxm

template <>
struct std::hash<vxm::MapKeyWallRun> {
    std::size_t operator()(const vxm::MapKeyWallRun& run) const
    {
        return vxm::combineHashes(run.typeID.hash(), std::hash<vxm::MapCell>{}({run.minX, run.minY}));
    }
};
