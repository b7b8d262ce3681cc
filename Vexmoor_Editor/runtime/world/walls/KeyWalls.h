#pragma once

#include "VXMMapCore/geometry/MapKeyWallTopology.h"
#include "Vexmoor_Editor/runtime/world/walls/KeyInventory.h"

#include <map>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

namespace vxm {

/// The unit vector from the tank to the touched wall cell: across the run, or along it for a touch dead on its end.
Vector keyWallContactSide(const MapKeyWallRun& run, Point tank, Point wall);

/// The runs of wall that open when the tank touches them: touch walls freely, key walls for a key.
class KeyWalls {
public:
    explicit KeyWalls(const WorldContext& context);

    std::set<MapCell> closedKeyWallCells() const;

    /// Dissolves the runs that the tank touched and may open, and returns their cells.
    std::set<MapCell> openTouchedWalls(std::span<const PhysicsContact> contacts, KeyInventory& keys);
    /// Shows the motif of each key wall that the sight polygon reaches, and hides the others.
    void updateKeyWallMotifVisibility(const std::vector<Point>& sightPolygon);

private:
    struct KeyWallRuntimeRun {
        /// One for each cell, then the motif.
        std::vector<std::shared_ptr<SpriteNode>> sprites;
        std::vector<NodePtr> blockers;
        bool needsKey = false;
        /// Only key walls have a motif, and points just outside both their faces from which it is seen.
        std::shared_ptr<SpriteNode> motif;
        std::vector<Point> visibilityProbePositions;
    };

    struct Segment {
        MapKeyWallRun run;
        MapCell cell;
    };

    void install(const MapKeyWallRun& run);
    void addMotif(const MapKeyWallRun& run, const TexturePtr& texture, KeyWallRuntimeRun& wall) const;
    void open(const MapKeyWallRun& run, Vector direction);

    const WorldContext& context_;
    std::map<MapKeyWallRun, KeyWallRuntimeRun> closedKeyWalls_;
    std::unordered_map<const Node*, Segment> keyWallRunByNode_;
};

}  // namespace vxm
