#pragma once

#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/editor/document/assets/MapAssetUsage.h"

namespace vxm {

/// Finds where a campaign uses a definition or a file. Nothing is cached; a query is at most one pass over the levels.
class EditorAssetUsageIndex {
public:
    explicit EditorAssetUsageIndex(VXMMap map) : map_(std::move(map)) {}

    /// Level by level, the placements and then the keys.
    std::vector<MapAssetUsage> tileUsages(Identifier tileID) const;

    /// Level by level, the entities and then the trigger spawns.
    std::vector<MapAssetUsage> mobUsages(Identifier mobID) const;

    std::vector<MapAssetUsage> powerupUsages(Identifier powerupID) const;

    /// The floors, then the tile, mob and powerup definitions.
    std::vector<MapAssetUsage> imageDefinitionUsages(const WADImagePath& path) const;

    /// Those, and then the uses of each of the definitions.
    std::vector<MapAssetUsage> imageUsages(const WADImagePath& path) const;

    /// The image usages of any package path, then its uses by the runtime and by the campaign's settings.
    std::vector<WADAssetReference> references(std::string_view path, bool includingPlacements) const;

private:
    VXMMap map_;
};

}  // namespace vxm
