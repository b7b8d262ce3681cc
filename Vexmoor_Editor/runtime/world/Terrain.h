#pragma once

#include "VXMMapCore/geometry/MapAutotile.h"
#include "Vexmoor_Editor/runtime/world/WorldContext.h"

#include <set>
#include <vector>

namespace vxm {

/// The sprites and blockers of a level's static tiles, autotiles and laser blocks, and the edge of the world.
class Terrain {
public:
    /// What stands on one cell.
    struct Tile {
        /// Null on bare floor and under key walls.
        std::shared_ptr<SpriteNode> sprite;
        /// Only for collidable static tiles and autotiles.
        NodePtr blocker;
        /// Only for autotiles.
        const PreparedAutotileAssets* variants = nullptr;
        MapAutotileConnections connections;
    };

    explicit Terrain(const WorldContext& context);

    /// The cell must lie inside the map.
    const Tile& at(MapCell cell) const { return tiles_.at(context_.grid.index(cell)); }
    /// The cells that have a blocker.
    std::set<MapCell> staticBlockedCells() const;

    /// Leaves bare floor, and has the autotiles around it close off the sides that faced it.
    void removeTile(MapCell cell);

private:
    void install(const MapPlacement& placement, const MapAutotileResolver& resolver);

    const WorldContext& context_;
    std::vector<Tile> tiles_;
};

}  // namespace vxm
