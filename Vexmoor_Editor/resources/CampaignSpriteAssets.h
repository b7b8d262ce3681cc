#pragma once

#include "Platform/base/Color.h"
#include "Platform/scene/Texture.h"
#include "VXMMapCore/geometry/MapAutotile.h"

#include <array>
#include <variant>
#include <vector>

namespace vxm {

struct PreparedStaticTileAssets {
    TexturePtr texture;
};

struct PreparedAutotileAssets {
    std::array<TexturePtr, MapAutotileConnections::caseCount> textures;

    const TexturePtr& operator[](MapAutotileConnections connections) const { return textures.at(connections.rawValue); }
};

struct PreparedLaserAssets {
    TexturePtr block;
    TexturePtr horizontal;
    TexturePtr vertical;
    TexturePtr dimBlock;
};

/// The sprites of a key wall or a touch wall.
struct PreparedKeyWallAssets {
    TexturePtr top;
    TexturePtr middle;
    TexturePtr bottom;
    TexturePtr horizontalLeft;
    TexturePtr horizontalMiddle;
    TexturePtr horizontalRight;
    /// An image of its own, where the others share the atlas.
    TexturePtr motif;
    TexturePtr key;
    TexturePtr hudKey;
};

/// A tile's textures, by the way it is drawn.
using PreparedTileAssets =
    std::variant<PreparedStaticTileAssets, PreparedAutotileAssets, PreparedLaserAssets, PreparedKeyWallAssets>;

struct PreparedMobAssets {
    TexturePtr texture;
    /// Never empty.
    std::vector<Color> shatterPalette;
};

}  // namespace vxm
