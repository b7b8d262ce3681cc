#include "Vexmoor_Editor/editor/libraries/common/AtlasCells.h"

#include "VXMMapCore/validation/GameplayCapacityProfile.h"

namespace vxm {

AtlasCells::AtlasCells(std::optional<MapImageDimensions> image, Int cellSize) : cellSize_(cellSize)
{
    require(cellSize >= 1, "An atlas cell is at least one pixel wide");
    // The size comes from a file's header, which can claim anything.
    if (image && std::max(image->width, image->height) <= GameplayCapacityProfile::maximumImageDimension) {
        columns_ = image->width / cellSize;
        rows_ = image->height / cellSize;
    }
}

AtlasCellCoordinate AtlasCells::operator[](std::size_t index) const
{
    const auto position = static_cast<Int>(index);
    return {position % columns_ * cellSize_, position / columns_ * cellSize_};
}

std::optional<std::size_t> AtlasCells::indexOf(AtlasCellCoordinate cell) const
{
    const auto startsCell = [this](Int pixel, Int count) {
        return pixel >= 0 && pixel % cellSize_ == 0 && pixel / cellSize_ < count;
    };
    if (!startsCell(cell.x, columns_) || !startsCell(cell.y, rows_))
        return std::nullopt;
    return static_cast<std::size_t>(cell.y / cellSize_ * columns_ + cell.x / cellSize_);
}

AtlasCellSet AtlasCells::allExcept(const AtlasCellSet& excluded) const
{
    AtlasCellSet cells;
    for (std::size_t index = 0; index < size(); ++index) {
        if (const AtlasCellCoordinate cell = (*this)[index]; !excluded.contains(cell))
            cells.insert(cells.end(), cell);
    }
    return cells;
}

AtlasCellSet AtlasCells::usedByTiles(const VXMMap& map, const WADImagePath& imagePath) const
{
    AtlasCellSet cells;
    for (const MapTile& tile : map.tiles) {
        const AtlasCellCoordinate cell{tile.source.x, tile.source.y};
        if (tile.imagePath == imagePath && tile.source.kind == MapTileSource::Kind::staticTile && indexOf(cell))
            cells.insert(cell);
    }
    return cells;
}

}  // namespace vxm
