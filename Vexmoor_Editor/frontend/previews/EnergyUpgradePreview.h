#pragma once

#include "Vexmoor_Editor/frontend/previews/ShotVisual.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// The tank fires its one more shot across the empty picture.
class EnergyUpgradePreview final : public StagedUpgradePreview {
public:
    explicit EnergyUpgradePreview(const PreparedUpgradePreviewAssets& assets);

private:
    void pose(double time) override;

    ShotVisual shot_;
};

}  // namespace vxm
