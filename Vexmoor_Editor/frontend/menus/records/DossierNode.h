#pragma once

#include "Platform/scene/ShapeNode.h"
#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignRecordTexts.h"
#include "Vexmoor_Editor/presentation/crt/TerminalText.h"

namespace vxm {

/// The pane that describes the selected record, beside a scan of the player's tank.
class DossierNode : public Node {
public:
    explicit DossierNode(const TexturePtr& tankTexture);

    void layout(const CampaignSlotLayout& layout);
    void show(const CampaignRecordTexts& texts, const CampaignSlotStatus& status);
    /// Fades the contents in anew.
    void restartReveal();
    void advance(double seconds);

private:
    static constexpr double revealDuration = 0.2;

    void layoutPreview(const CampaignSlotLayout& layout);
    void layoutTexts();
    void animate();

    std::shared_ptr<ShapeNode> frame_;
    NodePtr content_;
    LabelPtr titleLabel_;
    LabelPtr statusLabel_;
    std::vector<LabelPtr> detailLabels_;
    std::shared_ptr<ShapeNode> previewFrame_;
    std::shared_ptr<ShapeNode> previewRing_;
    std::shared_ptr<SpriteNode> previewHorizontal_;
    std::shared_ptr<SpriteNode> previewVertical_;
    std::shared_ptr<SpriteNode> previewScanline_;
    std::shared_ptr<SpriteNode> tankSprite_;

    std::optional<CampaignSlotLayout> layout_;
    double revealElapsed_ = revealDuration;
    double activeVisualTime_ = 0;
};

}  // namespace vxm
