#pragma once

#include "Vexmoor_Editor/frontend/previews/PreviewStage.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewModel.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// The radar's ring fades in around the tank and points at an enemy or a flag.
class RadarUpgradePreview final : public StagedUpgradePreview {
public:
    RadarUpgradePreview(RadarPreviewTargetKind target, const PreparedUpgradePreviewAssets& assets);

private:
    void pose(double time) override;

    std::shared_ptr<SpriteNode> ring_;
    std::shared_ptr<SpriteNode> cue_;
};

}  // namespace vxm
