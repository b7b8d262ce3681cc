#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <optional>

namespace vxm {

/// Asks the canvas to bring a cell into view. Each request has an `id` of its own, so that asking twice reveals twice.
struct MapCanvasRevealRequest {
    Uuid id;
    Uuid levelID;
    MapCell cell;

    bool operator==(const MapCanvasRevealRequest&) const = default;
};

/// Asks a library, or the page of files, to select an asset and scroll to it, or to show the unused ones.
struct AssetRevealRequest {
    struct Target {
        enum class Kind { image, tile, mob, powerup, unusedTiles, unusedMobs, unusedPowerups };

        Kind kind;
        /// Of a tile, mob or powerup.
        Identifier definitionID{};
        /// Of an image.
        std::optional<WADImagePath> imagePath{};

        bool operator==(const Target&) const = default;
    };

    Uuid id;
    Target target;

    bool operator==(const AssetRevealRequest&) const = default;
};

}  // namespace vxm
