#pragma once

#include "Vexmoor_Editor/editor/document/DefinitionUse.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/document/assets/EditorAssetUsageIndex.h"
#include "Vexmoor_Editor/editor/workspace/RevealRequests.h"

namespace vxm {

struct NamedDefinition {
    Identifier id;
    std::string displayName;

    bool operator==(const NamedDefinition&) const = default;
};

/// The words and the operations by which tiles, mobs and powerups differ, for code that treats them alike.
struct FamilyTraits {
    /// Capitalised and singular.
    std::string_view noun;
    std::string_view symbol;
    AssetRevealRequest::Target::Kind definitionTarget;
    AssetRevealRequest::Target::Kind unusedTarget;

    /// Stays the same for as long as the list of definitions is not edited.
    const void* (*listIdentity)(const VXMMap&);
    /// In the campaign's order.
    std::vector<NamedDefinition> (*names)(const VXMMap&);
    std::vector<MapAssetUsage> (EditorAssetUsageIndex::*usages)(Identifier) const;

    Identifier (*duplicate)(VexmoorMapDocument&, Identifier);
    void (*remove)(VexmoorMapDocument&, Identifier);
    void (*replaceReferences)(VexmoorMapDocument&, Identifier oldID, Identifier newID);
};

const FamilyTraits& traits(DefinitionFamily family);

}  // namespace vxm
