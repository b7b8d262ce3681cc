#pragma once

#include "Platform/base/Geometry.h"
#include "VXMMapCore/geometry/MapSightTopology.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/MapUnits.h"

#include <algorithm>
#include <cstddef>

namespace vxm {

/// A level's cells laid out in the scene: centred on the origin, y up, row 0 at the top.
///
/// The game compares positions with cell centres exactly, so every centre must come from here.
struct MapGrid {
    static constexpr double tileLength = MapUnits::pointsPerCell;

    Int width = 1;
    Int height = 1;

    constexpr Rect mapRect() const
    {
        return Rect::centered({}, {static_cast<double>(width) * tileLength, static_cast<double>(height) * tileLength});
    }

    constexpr std::size_t cellCount() const { return static_cast<std::size_t>(width * height); }
    constexpr bool contains(MapCell cell) const
    {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
    }

    /// The row-major index of a cell of the map.
    constexpr std::size_t index(MapCell cell) const { return static_cast<std::size_t>(cell.y * width + cell.x); }
    constexpr MapCell cell(std::size_t index) const
    {
        return {static_cast<Int>(index) % width, static_cast<Int>(index) / width};
    }

    /// The centre of a cell, which may lie outside the map.
    constexpr Point scenePosition(MapCell cell) const
    {
        const Rect map = mapRect();
        return {map.minX() + (static_cast<double>(cell.x) + 0.5) * tileLength,
                map.maxY() - (static_cast<double>(cell.y) + 0.5) * tileLength};
    }

    constexpr Rect square(MapCell cell) const { return Rect::centered(scenePosition(cell), {tileLength, tileLength}); }

    /// The cell under a point, or the nearest cell of the map.
    MapCell gridPosition(Point point) const
    {
        const auto [x, y] = sightPoint(point);
        return {std::clamp<Int>(saturatingInt(x), 0, width - 1), std::clamp<Int>(saturatingInt(y), 0, height - 1)};
    }

    /// The point in cell units, from the map's top left corner.
    constexpr MapSightPoint sightPoint(Point point) const
    {
        const Rect map = mapRect();
        return {(point.x - map.minX()) / tileLength, (map.maxY() - point.y) / tileLength};
    }

    bool operator==(const MapGrid&) const = default;
};

}  // namespace vxm
