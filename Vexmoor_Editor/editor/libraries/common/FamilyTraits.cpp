#include "Vexmoor_Editor/editor/libraries/common/FamilyTraits.h"

#include "Vexmoor_Editor/editor/document/Edits.h"

namespace vxm {
namespace {

using Target = AssetRevealRequest::Target::Kind;

template <auto List>
const void* identityOf(const VXMMap& map)
{
    return (map.*List).identity();
}

template <auto List>
std::vector<NamedDefinition> namesIn(const VXMMap& map)
{
    std::vector<NamedDefinition> names;
    for (const auto& definition : map.*List)
        names.push_back({definition.id, definition.displayName});
    return names;
}

constexpr FamilyTraits tileTraits{
    .noun = "Tile",
    .symbol = "square.grid.3x3",
    .definitionTarget = Target::tile,
    .unusedTarget = Target::unusedTiles,
    .listIdentity = identityOf<&VXMMap::tiles>,
    .names = namesIn<&VXMMap::tiles>,
    .usages = &EditorAssetUsageIndex::tileUsages,
    .duplicate = edits::duplicateTile,
    .remove = edits::removeTile,
    .replaceReferences = edits::replaceTileReferences,
};

constexpr FamilyTraits mobTraits{
    .noun = "Mob",
    .symbol = "ant",
    .definitionTarget = Target::mob,
    .unusedTarget = Target::unusedMobs,
    .listIdentity = identityOf<&VXMMap::mobs>,
    .names = namesIn<&VXMMap::mobs>,
    .usages = &EditorAssetUsageIndex::mobUsages,
    .duplicate = edits::duplicateMob,
    .remove = edits::removeMob,
    .replaceReferences = edits::replaceMobReferences,
};

constexpr FamilyTraits powerupTraits{
    .noun = "Powerup",
    .symbol = "bolt.circle",
    .definitionTarget = Target::powerup,
    .unusedTarget = Target::unusedPowerups,
    .listIdentity = identityOf<&VXMMap::powerups>,
    .names = namesIn<&VXMMap::powerups>,
    .usages = &EditorAssetUsageIndex::powerupUsages,
    .duplicate = edits::duplicatePowerup,
    .remove = edits::removePowerup,
    .replaceReferences = edits::replacePowerupReferences,
};

}  // namespace

const FamilyTraits& traits(DefinitionFamily family)
{
    switch (family) {
    case DefinitionFamily::tile: return tileTraits;
    case DefinitionFamily::mob: return mobTraits;
    case DefinitionFamily::powerup: return powerupTraits;
    }
    fatal("Unknown definition family");
}

}  // namespace vxm
