#pragma once

#include "Vexmoor_Editor/editor/libraries/common/FamilyTraits.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {

/// One tile, mob or powerup definition, which need not exist any more.
struct AssetUsageSubject {
    DefinitionFamily family;
    Identifier definitionID;

    bool operator==(const AssetUsageSubject&) const = default;
};

/// Where the levels use one definition, and the replacing of all those uses. It follows the document.
class AssetUsageReport {
public:
    AssetUsageReport(Workspace& workspace, AssetUsageSubject subject);

    // A definition that is gone goes by its ID.
    std::string subjectName() const { return nameOf(subject_.definitionID); }
    std::string replacementName() const { return nameOf(replacementID); }

    /// Searched again only after the document has changed.
    const std::vector<MapAssetUsage>& usages() const;
    /// "1 use", "2 uses".
    std::string countText() const;
    /// Every other definition of the family, in the campaign's order.
    std::vector<NamedDefinition> replacementCandidates() const;

    /// One undo step; throws what the document refuses.
    void replaceAll();

    /// Starts as the first candidate, or empty without one.
    Identifier replacementID;

private:
    std::string nameOf(Identifier id) const;

    Workspace& workspace_;
    AssetUsageSubject subject_;
    mutable std::optional<VXMMap> searchedCampaign_;
    mutable std::vector<MapAssetUsage> usages_;
};

}  // namespace vxm
