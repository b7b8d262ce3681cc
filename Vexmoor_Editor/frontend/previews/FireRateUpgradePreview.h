#pragma once

#include "Vexmoor_Editor/frontend/previews/ShotVisual.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// The tank fires a volley, spaced by the previewed tier's fire interval.
class FireRateUpgradePreview final : public StagedUpgradePreview {
public:
    static constexpr int shotCount = 5;

    /// The interval is limited to what fits the loop.
    static std::array<double, shotCount> launchTimes(double interval);

    FireRateUpgradePreview(const PreparedUpgradePreviewAssets& assets, double interval);

private:
    void pose(double time) override;

    std::vector<ShotVisual> shotVisuals_;
};

}  // namespace vxm
