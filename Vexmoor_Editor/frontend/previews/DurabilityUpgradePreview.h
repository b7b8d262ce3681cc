#pragma once

#include "Vexmoor_Editor/frontend/previews/ShatterNodes.h"
#include "Vexmoor_Editor/frontend/previews/ThreeHitSequence.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// The tank survives two shots, each of which shakes the whole picture, and the third destroys it.
class DurabilityUpgradePreview final : public StagedUpgradePreview {
public:
    static const ThreeHitSequence sequence;

    explicit DurabilityUpgradePreview(const PreparedUpgradePreviewAssets& assets);

    std::optional<UpgradePreviewGameplayGlitch> gameplayGlitch() const override { return gameplayGlitch_; }

private:
    void pose(double time) override;

    ShaderPtr hitGlitchShader_;
    std::shared_ptr<SpriteNode> tank_;
    ShotVisual shots_;
    ShatterNodes shatter_;
    std::optional<UpgradePreviewGameplayGlitch> gameplayGlitch_;
};

}  // namespace vxm
