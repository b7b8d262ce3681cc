#pragma once

#include "Vexmoor_Editor/frontend/previews/PreviewStage.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// The tank drives from one edge of the interior to the other.
class DriveSpeedUpgradePreview final : public StagedUpgradePreview {
public:
    explicit DriveSpeedUpgradePreview(const PreparedUpgradePreviewAssets& assets);

private:
    void pose(double time) override;

    std::shared_ptr<SpriteNode> tank_;
};

}  // namespace vxm
