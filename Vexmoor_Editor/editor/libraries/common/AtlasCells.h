#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/model/MapImageDimensions.h"
#include "VXMMapCore/model/VXMMap.h"

#include <set>

namespace vxm {

/// The top-left pixel of a cell in an image.
using AtlasCellCoordinate = MapAtlasOrigin;

struct RowByRow {
    bool operator()(AtlasCellCoordinate a, AtlasCellCoordinate b) const
    {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    }
};

using AtlasCellSet = std::set<AtlasCellCoordinate, RowByRow>;

/// The complete cells of an image, row by row, computed from their index.
class AtlasCells {
public:
    /// An image whose size is unknown, or larger than can be decoded, has none.
    explicit AtlasCells(std::optional<MapImageDimensions> image, Int cellSize = MapAtlas::spriteSize);

    std::size_t size() const { return static_cast<std::size_t>(columns_ * rows_); }
    bool empty() const { return size() == 0; }
    AtlasCellCoordinate operator[](std::size_t index) const;
    /// Nothing for a pixel that is not the origin of a complete cell.
    std::optional<std::size_t> indexOf(AtlasCellCoordinate cell) const;

    AtlasCellSet all() const { return allExcept({}); }
    AtlasCellSet allExcept(const AtlasCellSet& excluded) const;
    /// Those of these cells that the campaign's static tiles are cut from.
    AtlasCellSet usedByTiles(const VXMMap& map, const WADImagePath& imagePath) const;

private:
    Int cellSize_;
    Int columns_ = 0;
    Int rows_ = 0;
};

}  // namespace vxm
