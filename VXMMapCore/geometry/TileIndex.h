#pragma once

#include "VXMMapCore/model/MapTile.h"

#include <span>
#include <unordered_map>

namespace vxm {

/// Finds tile definitions by ID in constant time. It refers to the list it was made from.
class TileIndex {
public:
    /// Of two tiles with one ID, the first counts.
    explicit TileIndex(std::span<const MapTile> tiles)
    {
        tiles_.reserve(tiles.size());
        for (const MapTile& tile : tiles)
            tiles_.emplace(tile.id, &tile);
    }

    /// Null for an unknown ID.
    const MapTile* find(Identifier tileID) const
    {
        const auto found = tiles_.find(tileID);
        return found == tiles_.end() ? nullptr : found->second;
    }

    bool isKind(Identifier tileID, MapTileSource::Kind kind) const
    {
        const MapTile* tile = find(tileID);
        return tile && tile->source.kind == kind;
    }

private:
    std::unordered_map<Identifier, const MapTile*> tiles_;
};

}  // namespace vxm
