#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/MapCell.h"

#include <cstdint>

namespace vxm {

enum class MapPlacementRole : std::uint8_t { standard, breachPanel };

constexpr auto rawValues(MapPlacementRole)
{
    return rawValueList("standard", "breachPanel");
}

/// One tile definition painted on one cell.
struct MapPlacement {
    Identifier tileID;
    Int x = 0;
    Int y = 0;
    MapPlacementRole role = MapPlacementRole::standard;

    MapCell cell() const { return {x, y}; }
    bool isBreachPanel() const { return role == MapPlacementRole::breachPanel; }

    bool operator==(const MapPlacement&) const = default;
};

}  // namespace vxm

template <>
struct std::hash<vxm::MapPlacement> {
    std::size_t operator()(const vxm::MapPlacement& placement) const noexcept
    {
        return std::hash<vxm::MapCell>{}(placement.cell()) ^ std::hash<vxm::Identifier>{}(placement.tileID);
    }
};
