#include "VXMMapCore/geometry/MapAutotile.h"

#include "VXMMapCore/geometry/CellNeighbours.h"

#include <ranges>

namespace vxm {

MapAtlasOrigin MapAutotileConnections::atlasOrigin() const
{
    const Int column = contains(left) ? (contains(right) ? 2 : 3) : (contains(right) ? 1 : 0);
    const Int row = contains(down) ? (contains(up) ? 1 : 0) : (contains(up) ? 2 : 3);
    return {column * MapAtlas::spriteSize, row * MapAtlas::spriteSize};
}

MapAutotileConnections MapAutotileResolver::connections(const MapPlacement& placement) const
{
    const auto linkIfSame = [&](Int link, CellStep step) -> Int {
        const auto cell = neighbour(placement.cell(), step);
        const std::size_t position = cell ? cells_.first(*cell) : CellIndex::none;
        return position != CellIndex::none && tileIDs_[position] == placement.tileID ? link : 0;
    };
    using Links = MapAutotileConnections;
    return {linkIfSame(Links::up, {0, -1}) | linkIfSame(Links::right, {1, 0}) | linkIfSame(Links::down, {0, 1}) |
            linkIfSame(Links::left, {-1, 0})};
}

}  // namespace vxm
