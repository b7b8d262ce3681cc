#include "Vexmoor_Editor/editor/widgets/collections/CardGrid.h"

#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

namespace vxm::ui {

CardGrid::CardGrid(std::function<std::vector<CardSection>()> sections, int margin)
    : SectionedView({.margins = inset(margin), .betweenSections = 16, .headerHeight = 22, .belowHeader = 8})
{
    // A card is pressed as a button is, and leaves the focus where it is; Tab reaches the grid.
    setFocusPolicy(Qt::TabFocus);
    onRefresh(this, [this, sections = std::move(sections)] {
        sections_ = sections();
        sectionsDidChange();
    });
}

Card CardGrid::card(ItemIndex index) const
{
    const CardSection& section = sections_[index.section];
    Card card = section.card(index.item);
    card.isSelected = card.isSelected || section.selected == index.item;
    return card;
}

SectionedView::ItemMetrics CardGrid::itemMetrics(std::size_t index, int width) const
{
    const CardSection& section = sections_[index];
    const CardMetrics limits = cardMetrics(section.style);
    const int gap = limits.gap.width();
    const int columns = std::max(1, (width + gap) / (limits.minimumWidth + gap));
    const int cardWidth = std::clamp((width + gap) / columns - gap, limits.minimumWidth, limits.maximumWidth);
    return {columns, {cardWidth, cardHeight(section.style, cardWidth, section.detailLines)}, limits.gap};
}

void CardGrid::paintItem(QPainter& painter, ItemIndex index, const QRect& bounds, bool isHovered) const
{
    paintCard(painter, bounds, card(index), sections_[index.section].style, isHovered);
}

std::optional<std::size_t> CardGrid::partAt(ItemIndex index, const Card& card, QPoint position) const
{
    for (std::size_t part = 0; part < card.parts.size(); ++part) {
        if (cardPartRect(itemRect(index), part, card.parts.size()).contains(position))
            return part;
    }
    return std::nullopt;
}

std::string CardGrid::itemHelp(ItemIndex index, QPoint position) const
{
    const Card shown = card(index);
    if (const auto part = partAt(index, shown, position))
        return shown.parts[*part].help;
    if (!shown.help.empty() || shown.details.empty())
        return shown.help;
    std::string text = shown.title;
    for (const std::string& detail : shown.details)
        text += '\n' + detail;
    return text;
}

std::string CardGrid::itemDescription(ItemIndex index) const
{
    const Card shown = card(index);
    return shown.accessibleText.empty() ? shown.title : shown.accessibleText;
}

void CardGrid::pressItem(ItemIndex index, std::optional<QPoint> position)
{
    const auto activatePart = sections_[index.section].activatePart;
    const Card shown = card(index);
    if (!activatePart || shown.parts.empty())
        return SectionedView::pressItem(index, position);

    const auto selected = std::ranges::find_if(shown.parts, &CardPart::isSelected);
    const std::size_t next =
        selected == shown.parts.end() ? 0 : (selected - shown.parts.begin() + 1) % shown.parts.size();
    if (const auto part = position ? partAt(index, shown, *position) : next)
        perform(this, [=] { activatePart(index.item, *part); });
}

}  // namespace vxm::ui
