#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/RawValue.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"

namespace vxm {

enum class MapAssetUsageKind {
    floorImage,
    tileDefinition,
    tilePlacement,
    mobDefinition,
    mobSpawn,
    triggerMobSpawn,
    powerupDefinition,
    powerupPlacement,
};

constexpr auto rawValues(MapAssetUsageKind)
{
    return rawValueList("floorImage", "tileDefinition", "tilePlacement", "mobDefinition", "mobSpawn", "triggerMobSpawn",
                        "powerupDefinition", "powerupPlacement");
}

/// The name of the icon of a row of this kind.
std::string_view systemImage(MapAssetUsageKind kind);

/// One place in a campaign where a definition or an image is used, to which the editor can navigate.
struct MapAssetUsage {
    /// Unique within its list.
    std::string id;

    MapAssetUsageKind kind = MapAssetUsageKind::floorImage;
    std::string title;
    std::string detail;
    std::optional<Uuid> levelID{};
    std::optional<MapCell> cell{};
    std::optional<Identifier> definitionID{};
    std::optional<Uuid> triggerID{};

    bool operator==(const MapAssetUsage&) const = default;
};

/// One row in the list of a package file's references.
struct WADAssetReference {
    /// Unique within its list.
    std::string id;

    std::string title;
    std::string detail;
    std::string systemImage;

    /// Where choosing the row leads; nowhere for a use by the runtime or by a setting.
    std::optional<MapAssetUsage> destination{};

    bool operator==(const WADAssetReference&) const = default;
};

}  // namespace vxm
