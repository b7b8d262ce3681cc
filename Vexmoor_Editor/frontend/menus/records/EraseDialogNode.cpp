#include "Vexmoor_Editor/frontend/menus/records/EraseDialogNode.h"

#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <fmt/format.h>

namespace vxm {
namespace {

using namespace CRTPalette;

constexpr double shadeZ = 50;
constexpr double frameZ = 51;
constexpr double contentZ = 52;

}  // namespace

EraseDialogNode::EraseDialogNode()
    : shade_(add<SpriteNode>(Color::black(), Size{})),
      frame_(add<ShapeNode>()),
      titleLabel_(addTerminalLabel(*this, {}, highlightGreen, {.zPosition = contentZ})),
      bodyLabel_(addTerminalLabel(*this, "CAMPAIGN PROGRESS WILL BE LOST", textGreen, {.zPosition = contentZ})),
      warningLabel_(addTerminalLabel(*this, "THIS CANNOT BE UNDONE", signalGreen, {.zPosition = contentZ})),
      confirmButton_(addCRTButton(*this, "ERASE", "campaign-slot-confirm-erase", contentZ)),
      cancelButton_(addCRTButton(*this, "CANCEL", "campaign-slot-cancel-erase", contentZ))
{
    shade_->setAlpha(0.84);
    shade_->setZPosition(shadeZ);
    frame_->setFillColor(Color::black());
    frame_->setStrokeColor(highlightGreen);
    frame_->setLineWidth(2);
    frame_->setZPosition(frameZ);
}

void EraseDialogNode::layout(const CampaignSlotLayout& layout, Size sceneSize)
{
    const Rect& dialog = layout.dialogRect;
    const double primary = layout.primaryFontSize;
    const double secondary = layout.secondaryFontSize;
    titleFontSize_ = primary;
    textWidth_ = layout.cancelEraseRect.maxX() - layout.confirmEraseRect.minX();

    shade_->setSize(sceneSize);
    frame_->setPath(Path::roundedRectangle(dialog, 0.35 * primary));
    titleLabel_->setPosition({dialog.midX(), dialog.maxY() - 1.2 * primary});
    bodyLabel_->setPosition(titleLabel_->position() - Vector{0, 1.15 * primary});
    warningLabel_->setPosition(bodyLabel_->position() - Vector{0, 1.5 * secondary});
    fitTitle();
    fitLabels({bodyLabel_, warningLabel_}, secondary, textWidth_);
    placeButton(*confirmButton_, secondary, layout.confirmEraseRect);
    placeButton(*cancelButton_, secondary, layout.cancelEraseRect);
}

void EraseDialogNode::show(std::optional<Int> slot)
{
    setHidden(!slot);
    if (!slot)
        return;
    titleLabel_->setText(fmt::format("ERASE RECORD {:02}?", *slot + 1));
    fitTitle();
}

void EraseDialogNode::fitTitle()
{
    fitLabel(*titleLabel_, titleFontSize_, textWidth_);
}

}  // namespace vxm
