#include "tests/tools/check-package/PackagePipeline.h"

#include "Platform/base/Error.h"
#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

namespace vxm::test {

Outcome open(const PackageTree& tree)
{
    std::optional<VXMWAD> read;
    try {
        read = VXMWAD::fromTree(tree);
        const VexmoorMapDocument document(*read);
        (void)EditorDiagnosticsEvaluator::diagnostics(document.wad(), document.imageAssets());
    } catch (const Error&) {
        return Outcome::refusedOnOpening;
    }
    const VXMWAD& wad = *read;
    try {
        CampaignPackageAdmission::admit(wad);
    } catch (const Error&) {
        return Outcome::refusedOnAdmission;
    }
    try {
        PreparedCampaign::prepare(WADResourceStore::materializing(wad));
    } catch (const Error&) {
        return Outcome::refusedOnPreparation;
    }
    return Outcome::playable;
}

}  // namespace vxm::test
