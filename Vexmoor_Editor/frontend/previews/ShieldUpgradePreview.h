#pragma once

#include "Vexmoor_Editor/frontend/previews/ShotVisual.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"
#include "Vexmoor_Editor/runtime/effects/ShieldEffectNodes.h"

namespace vxm {

/// A shot breaks the shield and leaves the tank unharmed.
class ShieldUpgradePreview final : public StagedUpgradePreview {
public:
    explicit ShieldUpgradePreview(const PreparedUpgradePreviewAssets& assets);

private:
    void pose(double time) override;

    ProjectileFlight flight_;
    ShotVisual shot_;
    std::shared_ptr<SpriteNode> shield_;
    std::shared_ptr<ShieldLossNode> loss_;
};

}  // namespace vxm
