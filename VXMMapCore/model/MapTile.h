#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <string>

namespace vxm {

/// How a tile uses its image.
struct MapTileSource {
    enum class Kind { staticTile, autotile, laser, keyWall, touchWall };

    Kind kind = Kind::staticTile;
    /// The top-left pixel of a static tile's square; zero for every other kind.
    Int x = 0;
    Int y = 0;

    static constexpr MapTileSource staticTile(Int x, Int y) { return {Kind::staticTile, x, y}; }
    static constexpr MapTileSource autotile() { return {Kind::autotile}; }
    static constexpr MapTileSource laser() { return {Kind::laser}; }
    static constexpr MapTileSource keyWall() { return {Kind::keyWall}; }
    static constexpr MapTileSource touchWall() { return {Kind::touchWall}; }

    constexpr bool isKeyOrTouchWall() const { return kind == Kind::keyWall || kind == Kind::touchWall; }

    bool operator==(const MapTileSource&) const = default;
};

constexpr auto rawValues(MapTileSource::Kind)
{
    return rawValueList("static", "autotile", "laser", "keyWall", "touchWall");
}

/// What a painted cell looks like and what it stops.
struct MapTile {
    Identifier id;
    std::string displayName;
    WADImagePath imagePath;
    MapTileSource source;
    bool collidable = false;
    bool blocksVision = false;

    /// A collidable static tile, autotile or laser. Key walls and touch walls open, so they are not walls.
    bool isWall() const { return collidable && !source.isKeyOrTouchWall(); }
    /// A collidable static tile or autotile.
    bool canBeBreachPanel() const { return isWall() && source.kind != MapTileSource::Kind::laser; }

    bool operator==(const MapTile& other) const;
};

}  // namespace vxm
