#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotLayout.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"

namespace vxm {

/// The question before a record is erased, over a veil that covers the whole scene.
class EraseDialogNode : public Node {
public:
    EraseDialogNode();

    void layout(const CampaignSlotLayout& layout, Size sceneSize);
    /// No slot hides the dialog.
    void show(std::optional<Int> slot);

    CRTButtonNode& confirmButton() const { return *confirmButton_; }
    CRTButtonNode& cancelButton() const { return *cancelButton_; }

private:
    void fitTitle();

    std::shared_ptr<SpriteNode> shade_;
    std::shared_ptr<ShapeNode> frame_;
    LabelPtr titleLabel_;
    LabelPtr bodyLabel_;
    LabelPtr warningLabel_;
    CRTButtonPtr confirmButton_;
    CRTButtonPtr cancelButton_;
    double titleFontSize_ = 1;
    double textWidth_ = infinity;
};

}  // namespace vxm
