#include "Vexmoor_Editor/frontend/upgrades/UpgradeScreen.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"

#include <fmt/format.h>

#include <ranges>

namespace vxm {
namespace {

constexpr double backdropZ = -100;
constexpr double listZ = 10;
constexpr double scrollIndicatorZ = 15;
constexpr double previewZ = 20;
constexpr double textZ = 30;
constexpr double buttonZ = 40;

constexpr std::array allButtons{UpgradeButton::add, UpgradeButton::undo, UpgradeButton::finish};

// In font sizes.
constexpr double spaceAboveDetail = 0.5;
constexpr double spaceBetweenDetailLines = 0.3;
constexpr double detailSpacing = 1.9;

constexpr double shrinkFactor = 0.96;
/// What does not fit even at this size is the geometry's fault, not the font's.
constexpr double smallestFontSize = 1e-4;
constexpr double targetTolerance = 0.001;

std::string levelText(const UpgradeRenderState::RowState& row)
{
    return fmt::format("LVL {}/{}", row.plannedTier.value_or(row.ownedTier), maximumTier(row.track));
}

void cover(SpriteNode& sprite, const Rect& rect)
{
    sprite.setSize(rect.size());
    sprite.setPosition(rect.center());
}

}  // namespace

UpgradeScreen::UpgradeScreen(UpgradeRenderState renderState)
    : backdrop_(addBlock(Color::black(), backdropZ)),
      divider_(addBlock(CRTPalette::darkGreen, 0)),
      headerSeparator_(addBlock(CRTPalette::darkGreen, 0)),
      balanceLabel_(addTerminalLabel(*this, {}, CRTPalette::textGreen,
                                     {.horizontal = HorizontalAlignment::left, .zPosition = textZ})),
      listCrop_(add<CropNode>()),
      scrollTrack_(addBlock(CRTPalette::dimGreen, scrollIndicatorZ)),
      scrollThumb_(addBlock(CRTPalette::darkGreen, scrollIndicatorZ)),
      previewHost_(add()),
      detailLines_{{{addDetailLabel("upgrade-detail-title")},
                    {addDetailLabel("upgrade-detail-level"), 2},
                    {addDetailLabel("upgrade-detail-effect"), 4},
                    {addDetailLabel("upgrade-detail-status"), 2}}},
      buttons_{addCRTButton(*this, "ADD LEVEL", "upgrade-add", buttonZ),
               addCRTButton(*this, "UNDO", "upgrade-undo", buttonZ), addCRTButton(*this, {}, "upgrade-finish", buttonZ)}
{
    listCrop_->setZPosition(listZ);
    previewHost_->setZPosition(previewZ);
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        rows_.push_back(listCrop_->add<CRTSelectableListRowNode>());
        rows_.back()->background().setName(fmt::format("upgrade-row-{}-background", displayName(track)));
    }
    update(std::move(renderState));
}

void UpgradeScreen::update(UpgradeRenderState renderState)
{
    require(std::ranges::equal(renderState.rows, allCases<UpgradeTrack>(), {}, &UpgradeRenderState::RowState::track),
            "Upgrade screen requires one ordered row for every upgrade track");
    state_ = std::move(renderState);
    applyTexts();
    applyRowStates();
    if (metrics_)
        relayout(*metrics_);
    applyActionStates();
}

void UpgradeScreen::layout(const UpgradeLayoutContext& context)
{
    cover(*backdrop_, context.geometry.sceneFrame);
    relayout(metrics_.emplace(context));
    applyActionStates();
}

std::optional<UpgradeCommand> UpgradeScreen::commandAt(Point location) const
{
    for (const HitTarget& target : hitTargets_ | std::views::reverse) {
        if (target.rect.contains(location))
            return target.command;
    }
    return std::nullopt;
}

UpgradeScreen::SpritePtr UpgradeScreen::addBlock(Color color, double zPosition)
{
    auto block = add<SpriteNode>(color, Size{});
    block->setZPosition(zPosition);
    return block;
}

LabelPtr UpgradeScreen::addDetailLabel(std::string name)
{
    return addTerminalLabel(*this, {}, CRTPalette::textGreen,
                            {std::move(name), HorizontalAlignment::left, VerticalAlignment::top, textZ});
}

void UpgradeScreen::applyTexts()
{
    const auto& [title, level, effect, status] = detailLines_;
    title.label->setText(displayName(state_.selectedTrack));
    level.label->setText(state_.detailLevelText);
    effect.label->setText(state_.effectText);
    status.label->setText(state_.statusText);
    balanceLabel_->setText(state_.balanceText);
    button(UpgradeButton::finish).setTitle(state_.finishTitle());
    for (const UpgradeRenderState::RowState& rowState : state_.rows)
        row(rowState.track).setTexts(displayName(rowState.track), levelText(rowState));
}

void UpgradeScreen::applyRowStates()
{
    const UpgradeRenderState::Interaction& interaction = state_.interaction;
    for (const auto& [track, ownedTier, plannedTier] : state_.rows) {
        row(track).setPresentationInputOwner(interaction.presentationInputOwner);
        row(track).setState({.isFocused = interaction.focus == UpgradeFocus(track),
                             .isSelected = state_.selectedTrack == track,
                             .isPressed = interaction.pressedFocus == UpgradeFocus(track),
                             .trailingColor = plannedTier ? CRTPalette::softGreen : CRTPalette::textGreen});
    }
}

void UpgradeScreen::applyActionStates()
{
    const UpgradeRenderState::Interaction& interaction = state_.interaction;
    for (const UpgradeButton which : allButtons) {
        const UpgradeFocus focus = which;
        button(which).setState({.isEnabled = state_.command(focus).has_value(),
                                .isFocused = interaction.focus == focus,
                                .isHovered = interaction.hoveredFocus == focus,
                                .isPressed = interaction.pressedFocus == focus});
    }
}

/// A lowered font size holds until the next context, so that the screen does not pulse from one track to the next.
void UpgradeScreen::relayout(UpgradeLayoutMetrics& metrics)
{
    UpgradeTextSizes text = measureTexts(metrics);
    auto result = UpgradeLayout::make(metrics, text, state_.interaction.listOffset);
    while (!result) {
        metrics.fontSize *= shrinkFactor;
        require(metrics.fontSize > smallestFontSize, result.error());
        text = measureTexts(metrics);
        result = UpgradeLayout::make(metrics, text, state_.interaction.listOffset);
    }
    const UpgradeLayout& layout = layout_.emplace(*std::move(result));

    cover(*divider_, layout.divider);
    placeHeader(layout, metrics, text.balanceWidth);
    placeList(layout, metrics);
    placeDetail(layout, metrics);
    rebuildHitTargets(layout, metrics.unit);
}

UpgradeTextSizes UpgradeScreen::measureTexts(const UpgradeLayoutMetrics& metrics)
{
    const auto width = [&](std::string_view text) { return textWidth(text, metrics.fontSize); };
    UpgradeTextSizes text{
        .balanceWidth = width(state_.balanceLayoutText),
        .finishTitleWidth = std::max(width(UpgradeRenderState::deployTitle), width(UpgradeRenderState::skipTitle)),
        .addTitleWidth = width(button(UpgradeButton::add).title()),
        .undoTitleWidth = width(button(UpgradeButton::undo).title()),
        .detailHeight = detailSpacing * metrics.fontSize};
    for (const auto& node : rows_)
        text.rowWidth =
            std::max(text.rowWidth, width(node->leadingLabel().text()) + width(node->trailingLabel().text()));

    configureDetailWrapping(metrics);
    for (const DetailLine& line : detailLines_)
        text.detailHeight += std::max(metrics.fontSize, line.label->frame().height);
    return text;
}

double UpgradeScreen::textWidth(std::string_view text, double fontSize) const
{
    return TextLayout::make(*balanceLabel_->font(), fontSize, text).bounds.width;
}

/// A paragraph that would pass its line limit is made smaller, so that none of it is lost.
void UpgradeScreen::configureDetailWrapping(const UpgradeLayoutMetrics& metrics)
{
    for (const auto& [label, lineLimit] : detailLines_) {
        if (lineLimit == 0) {
            fitLabel(*label, metrics.fontSize, metrics.detailWidth());
            continue;
        }
        label->setFontSize(metrics.fontSize);
        label->setWrapWidth(metrics.detailWidth());
        while (label->layout().lineCount > lineLimit && label->fontSize() > smallestFontSize)
            label->setFontSize(label->fontSize() * shrinkFactor);
    }
}

void UpgradeScreen::placeHeader(const UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics, double balanceWidth)
{
    // In a proportional font the balance can be wider than the zeros that were measured for it.
    fitLabel(*balanceLabel_, metrics.fontSize, Size{std::ceil(balanceWidth), layout.header.height});
    balanceLabel_->setPosition({layout.header.minX() + metrics.gap, layout.header.midY()});
    placeButton(button(UpgradeButton::finish), metrics.fontSize, layout.finishButton);
    cover(*headerSeparator_, layout.separator);
}

void UpgradeScreen::placeList(const UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics)
{
    listCrop_->setCropRect(layout.listViewport);
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        row(track).setFontSize(metrics.fontSize);
        row(track).layout(layout.rowRect(track), metrics.gap);
    }

    const auto& indicator = layout.scrollIndicator;
    scrollTrack_->setHidden(!indicator);
    scrollThumb_->setHidden(!indicator);
    if (indicator) {
        cover(*scrollTrack_, indicator->track);
        cover(*scrollThumb_, indicator->thumb);
    }
}

void UpgradeScreen::placeDetail(const UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics)
{
    const double fontSize = metrics.fontSize;
    previewHost_->setPosition(layout.previewViewport.center());

    Point pen{layout.rightPane.minX() + metrics.gap, layout.previewViewport.minY() - spaceAboveDetail * fontSize};
    for (const DetailLine& line : detailLines_) {
        line.label->setPosition(pen);
        pen.y = line.label->frame().minY() - spaceBetweenDetailLines * fontSize;
    }

    placeButton(button(UpgradeButton::add), fontSize, layout.addButton);
    placeButton(button(UpgradeButton::undo), fontSize, layout.undoButton);
}

void UpgradeScreen::rebuildHitTargets(const UpgradeLayout& layout, Size sceneUnitsPerViewPoint)
{
    hitTargets_.clear();
    const Size least = sceneUnitsPerViewPoint * minimumTargetSide;
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        const Rect visible = layout.rowRect(track).intersection(layout.listViewport);
        if (visible.width + targetTolerance >= least.width && visible.height + targetTolerance >= least.height)
            hitTargets_.push_back({*state_.command(track), visible});
    }
    for (const UpgradeButton which : allButtons) {
        if (const auto command = state_.command(which))
            hitTargets_.push_back({*command, button(which).hitRect()});
    }
}

}  // namespace vxm
