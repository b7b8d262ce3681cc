#pragma once

#include "Platform/base/Utility.h"
#include "Platform/scene/SpriteNode.h"
#include "VXMMapCore/geometry/MapGrid.h"
#include "VXMMapCore/geometry/TileIndex.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "Vexmoor_Editor/runtime/world/WorldLayers.h"

namespace vxm {

/// What every feature of a level's world is built from. All that it refers to outlives the features.
struct WorldContext {
    WorldContext(const PreparedCampaign& campaign, const MapLevel& level, const WorldLayers& layers);

    /// Null when the tile has no prepared assets of that kind.
    template <class Assets>
    const Assets* tileAssets(Identifier tileID) const
    {
        return std::get_if<Assets>(lookup(campaign.tileAssets, tileID));
    }

    /// Adds a sprite that covers one cell.
    std::shared_ptr<SpriteNode> addCellSprite(Node& parent, TexturePtr texture, MapCell cell) const;

    const PreparedCampaign& campaign;
    const MapLevel& level;
    const WorldLayers& layers;
    const MapGrid grid;
    const TileIndex tiles;
};

}  // namespace vxm
