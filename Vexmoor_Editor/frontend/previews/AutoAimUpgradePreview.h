#pragma once

#include "Vexmoor_Editor/frontend/previews/ShatterNodes.h"
#include "Vexmoor_Editor/frontend/previews/ShotVisual.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// One shot leaves the tank's line of fire to destroy an enemy that stands just inside the narrowest cone.
class AutoAimUpgradePreview final : public StagedUpgradePreview {
public:
    explicit AutoAimUpgradePreview(const PreparedUpgradePreviewAssets& assets);

private:
    void pose(double time) override;

    ProjectileFlight flight_;
    std::shared_ptr<SpriteNode> enemy_;
    ShotVisual shot_;
    ShatterNodes shatter_;
};

}  // namespace vxm
