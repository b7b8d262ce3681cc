#include "Vexmoor_Editor/editor/libraries/common/AssetUsageReport.h"

namespace vxm {

AssetUsageReport::AssetUsageReport(Workspace& workspace, AssetUsageSubject subject)
    : workspace_(workspace), subject_(subject)
{
    if (const auto candidates = replacementCandidates(); !candidates.empty())
        replacementID = candidates.front().id;
}

const std::vector<MapAssetUsage>& AssetUsageReport::usages() const
{
    if (searchedCampaign_ != workspace_.campaign()) {
        searchedCampaign_ = workspace_.campaign();
        const EditorAssetUsageIndex index(*searchedCampaign_);
        usages_ = (index.*traits(subject_.family).usages)(subject_.definitionID);
    }
    return usages_;
}

std::string AssetUsageReport::countText() const
{
    const std::size_t count = usages().size();
    return fmt::format("{} {}", count, count == 1 ? "use" : "uses");
}

std::vector<NamedDefinition> AssetUsageReport::replacementCandidates() const
{
    std::vector<NamedDefinition> candidates = traits(subject_.family).names(workspace_.campaign());
    std::erase_if(candidates, [&](const NamedDefinition& candidate) { return candidate.id == subject_.definitionID; });
    return candidates;
}

void AssetUsageReport::replaceAll()
{
    workspace_.edit([&](VexmoorMapDocument& document) {
        traits(subject_.family).replaceReferences(document, subject_.definitionID, replacementID);
    });
}

std::string AssetUsageReport::nameOf(Identifier id) const
{
    const std::vector<NamedDefinition> names = traits(subject_.family).names(workspace_.campaign());
    const auto found = std::ranges::find(names, id, &NamedDefinition::id);
    return found == names.end() ? id.str() : found->displayName;
}

}  // namespace vxm
