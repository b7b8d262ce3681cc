#pragma once

#include "Platform/base/RawValue.h"

#include <cstdint>

namespace vxm {

/// The eight compass directions, clockwise from up.
enum class MapFacing : std::uint8_t { up, upRight, right, downRight, down, downLeft, left, upLeft };

constexpr auto rawValues(MapFacing)
{
    return rawValueList("up", "upRight", "right", "downRight", "down", "downLeft", "left", "upLeft");
}

MapFacing rotatedClockwise(MapFacing facing);
/// The compass angle, clockwise from up: 0 to 315.
double degrees(MapFacing facing);
/// The angle counter-clockwise from the +x axis with y up, in (-pi, pi].
double radians(MapFacing facing);

}  // namespace vxm
