#pragma once

#include "Vexmoor_Editor/frontend/previews/ShatterNodes.h"
#include "Vexmoor_Editor/frontend/previews/ThreeHitSequence.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// The tank fires three shots at an enemy, which two knock back and the third destroys.
class DamageUpgradePreview final : public StagedUpgradePreview {
public:
    static const ThreeHitSequence sequence;

    explicit DamageUpgradePreview(const PreparedUpgradePreviewAssets& assets);

private:
    void pose(double time) override;

    ShaderPtr hitGlitchShader_;
    std::shared_ptr<SpriteNode> enemy_;
    ShotVisual shots_;
    ShatterNodes shatter_;
};

}  // namespace vxm
