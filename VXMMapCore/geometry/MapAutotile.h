#pragma once

#include "Platform/base/BlockList.h"
#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/model/CellIndex.h"
#include "VXMMapCore/model/MapPlacement.h"

#include <array>
#include <ranges>
#include <span>
#include <vector>

namespace vxm {

/// The links from an autotile's cell to its edge neighbours, as a set of bits.
struct MapAutotileConnections {
    static constexpr Int up = 1;
    static constexpr Int right = 2;
    static constexpr Int down = 4;
    static constexpr Int left = 8;
    static constexpr std::size_t caseCount = 16;

    Int rawValue = 0;

    /// Every combination, at the index of its raw value.
    static constexpr std::array<MapAutotileConnections, caseCount> allCases()
    {
        std::array<MapAutotileConnections, caseCount> cases{};
        for (std::size_t index = 0; index < caseCount; ++index)
            cases[index].rawValue = static_cast<Int>(index);
        return cases;
    }

    constexpr bool contains(Int links) const { return (rawValue & links) == links; }

    /// The cell of the 64 by 64 image that shows these links.
    MapAtlasOrigin atlasOrigin() const;

    bool operator==(const MapAutotileConnections&) const = default;
};

/// Tells which neighbours of a placement hold the same tile.
class MapAutotileResolver {
public:
    /// Of two placements on one cell, the later counts.
    explicit MapAutotileResolver(std::span<const MapPlacement> placements) { add(placements); }
    explicit MapAutotileResolver(const BlockList<MapPlacement>& placements) { add(placements); }

    MapAutotileConnections connections(const MapPlacement& placement) const;

private:
    template <class Placements>
    void add(const Placements& placements)
    {
        cells_ = CellIndex(placements.size());
        tileIDs_.reserve(placements.size());
        for (const MapPlacement& placement : placements | std::views::reverse) {
            cells_.append(placement.cell());
            tileIDs_.push_back(placement.tileID);
        }
    }

    CellIndex cells_;
    std::vector<Identifier> tileIDs_;
};

}  // namespace vxm
