#pragma once

#include "VXMMapCore/geometry/TileIndex.h"
#include "VXMMapCore/model/VXMMap.h"

#include <unordered_set>

namespace vxm {

using IdentifierSet = std::unordered_set<Identifier>;

/// What levels can name, gathered once for all of a campaign's levels. It refers to the campaign's tile list.
struct DefinitionIndex {
    explicit DefinitionIndex(const VXMMap& map);

    bool isUpgradeFragment(const MapEntityPlacement& entity) const
    {
        return entity.isPowerup() && upgradeFragmentIDs.contains(entity.id);
    }

    TileIndex tiles;
    IdentifierSet wallTileIDs;
    IdentifierSet mobIDs;
    IdentifierSet powerupIDs;
    IdentifierSet upgradeFragmentIDs;
};

}  // namespace vxm
