#include "VXMMapCore/model/MapFacing.h"

#include "Platform/base/Numbers.h"

#include <array>
#include <utility>

namespace vxm {

MapFacing rotatedClockwise(MapFacing facing)
{
    constexpr auto facings = allCases<MapFacing>();
    return facings[(std::to_underlying(facing) + 1U) % facings.size()];
}

double degrees(MapFacing facing)
{
    return std::to_underlying(facing) * 45.0;
}

double radians(MapFacing facing)
{
    constexpr std::array eighthsOfATurn{2, 1, 0, -1, -2, -3, 4, 3};
    return eighthsOfATurn[std::to_underlying(facing)] * pi / 4;
}

}  // namespace vxm
