#include "Vexmoor_Editor/frontend/menus/records/DossierNode.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <fmt/format.h>

namespace vxm {
namespace {

using namespace CRTPalette;

constexpr double faintestReveal = 0.34;
constexpr double ringTurnRate = 0.42;
constexpr double tankSway = 0.055;
constexpr double tankSwayRate = 1.7;
constexpr double sweepPeriod = 1.6;
constexpr double tankSideStep = 16;

std::shared_ptr<ShapeNode> addOutline(Node& parent, Color fill, Color stroke)
{
    auto shape = parent.add<ShapeNode>();
    shape->setFillColor(fill);
    shape->setStrokeColor(stroke);
    return shape;
}

LabelPtr addLine(Node& parent, std::string name, Color color)
{
    return addTerminalLabel(parent, {}, color,
                            {.name = std::move(name), .horizontal = HorizontalAlignment::left, .zPosition = 2});
}

}  // namespace

DossierNode::DossierNode(const TexturePtr& tankTexture)
    : frame_(addOutline(*this, Color::black(), darkGreen)), content_(add())
{
    require(tankTexture && !tankTexture->size().isEmpty(),
            "Campaign slot scene requires a nonempty prepared tank texture");

    titleLabel_ = addLine(*content_, "campaign-slot-dossier-title", highlightGreen);
    statusLabel_ = addLine(*content_, "campaign-slot-dossier-status", signalGreen);
    for (std::size_t line = 0; line < CampaignRecordTexts::detailCount; ++line)
        detailLabels_.push_back(addLine(*content_, fmt::format("campaign-slot-dossier-detail-{}", line), textGreen));

    previewFrame_ = addOutline(*content_, Color::black(), darkGreen);
    previewRing_ = addOutline(*content_, Color::clear(), signalGreen);
    previewHorizontal_ = content_->add<SpriteNode>(darkGreen, Size{});
    previewVertical_ = content_->add<SpriteNode>(darkGreen, Size{});
    previewScanline_ = content_->add<SpriteNode>(signalGreen, Size{});
    previewScanline_->setAlpha(0.6);

    tankSprite_ = content_->add<SpriteNode>(tankTexture);
    tankSprite_->setColor(textGreen);
    tankSprite_->setColorBlendFactor(0.72);
    tankSprite_->setZPosition(3);
}

void DossierNode::layout(const CampaignSlotLayout& layout)
{
    layout_ = layout;
    frame_->setPath(Path::roundedRectangle(layout.dossierPane, 0.35 * layout.primaryFontSize));
    layoutPreview(layout);
    layoutTexts();
    animate();
}

void DossierNode::layoutPreview(const CampaignSlotLayout& layout)
{
    const Rect& preview = layout.previewRect;
    const double side = std::min(preview.width, preview.height);
    const Size crosshair = preview.size() * 0.78;
    const double tankSide = tankSideStep * std::max(std::floor(0.42 * side / tankSideStep), 1.0);

    previewFrame_->setPath(Path::roundedRectangle(preview, 0.35 * layout.secondaryFontSize));
    previewRing_->setPath(Path::circle({}, 0.62 * side / 2));
    previewRing_->setPosition(preview.center());
    previewHorizontal_->setSize({crosshair.width, layout.rule.height});
    previewHorizontal_->setPosition(preview.center());
    previewVertical_->setSize({layout.rule.width, crosshair.height});
    previewVertical_->setPosition(preview.center());
    previewScanline_->setSize({crosshair.width, layout.rule.height});
    tankSprite_->setSize({tankSide, tankSide});
    tankSprite_->setPosition(preview.center());
}

void DossierNode::layoutTexts()
{
    if (!layout_)
        return;
    const Rect& area = layout_->informationRect;
    const double primary = layout_->primaryFontSize;
    const double secondary = layout_->secondaryFontSize;

    titleLabel_->setPosition({area.minX(), layout_->dossierTitleY});
    fitLabel(*titleLabel_, primary, area.width);
    statusLabel_->setPosition({area.minX(), layout_->dossierStatusY});
    fitLabel(*statusLabel_, secondary, area.width);
    const double drop = keepBelow(*statusLabel_, *titleLabel_);

    Point position{area.minX(), layout_->dossierStatusY - drop - 1.3 * primary};
    for (const LabelPtr& label : detailLabels_) {
        label->setPosition(position);
        position.y -= 1.35 * secondary;
    }
    fitLabels(detailLabels_, secondary, layout_->previewRect.minX() - layout_->gap.width - area.minX());
}

void DossierNode::show(const CampaignRecordTexts& texts, const CampaignSlotStatus& status)
{
    titleLabel_->setText(texts.title);
    statusLabel_->setText(texts.status);
    for (std::size_t line = 0; line < detailLabels_.size(); ++line)
        detailLabels_[line]->setText(texts.details[line]);
    layoutTexts();

    const bool isCompleted = std::holds_alternative<CampaignSlotSummary::Completed>(status);
    const double assignedAlpha = isCompleted ? 0.72 : 1;
    tankSprite_->setAlpha(std::holds_alternative<CampaignSlotSummary::NewGame>(status) ? 0.22 : assignedAlpha);
    previewRing_->setStrokeColor(isCompleted ? highlightGreen : signalGreen);
}

void DossierNode::restartReveal()
{
    revealElapsed_ = 0;
    animate();
}

void DossierNode::advance(double seconds)
{
    activeVisualTime_ += seconds;
    revealElapsed_ = std::min(revealElapsed_ + seconds, revealDuration);
    animate();
}

void DossierNode::animate()
{
    content_->setAlpha(mix(faintestReveal, 1.0, revealElapsed_ / revealDuration));
    previewRing_->setZRotation(ringTurnRate * activeVisualTime_);
    tankSprite_->setZRotation(tankSway * std::sin(tankSwayRate * activeVisualTime_));
    if (layout_) {
        const Rect& preview = layout_->previewRect;
        const double sweep = std::fmod(activeVisualTime_, sweepPeriod) / sweepPeriod;
        previewScanline_->setPosition({preview.midX(), preview.minY() + sweep * preview.height});
    }
}

}  // namespace vxm
