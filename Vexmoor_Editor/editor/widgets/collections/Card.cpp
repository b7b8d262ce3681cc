#include "Vexmoor_Editor/editor/widgets/collections/Card.h"

#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QPainter>

namespace vxm::ui {
namespace {

constexpr int titleHeight = 15;
constexpr int detailHeight = 14;
constexpr int belowWell = 5;
constexpr int splitInset = 8;
constexpr int partHeight = 60;
constexpr int partGap = 6;
constexpr auto missingImage = "exclamationmark.triangle";

QRect wellOf(const QRect& card)
{
    return {card.topLeft(), QSize(card.width(), card.width())};
}

void paintWell(QPainter& painter, const QRect& bounds, const Card& card, std::string_view placeholder, bool isHovered)
{
    if (isHovered)
        paintBox(painter, wellOf(bounds), color(Surface::hover));
    paintSpriteWell(painter, wellOf(bounds), card.image, placeholder, card.isSelected);
}

/// A symbol on a disc in the top right corner.
void paintBadge(QPainter& painter, const QRect& card, std::string_view symbol, const QColor& ink, const QColor& disc)
{
    constexpr int side = 18;
    const QRect badge(card.right() - side - 3, card.top() + 4, side, side);
    paintBox(painter, badge, disc, Qt::transparent, 1, side / 2.0);
    paintSymbol(painter, symbol, badge.adjusted(3, 3, -3, -3), ink);
}

/// The title and the detail lines, from the top of `bounds`.
void paintLines(QPainter& painter, const QRect& bounds, const Card& card)
{
    QRect line(bounds.topLeft(), QSize(bounds.width(), titleHeight));
    paintText(painter, line, card.title, TextRole::caption, color(Tone::primary));
    for (const std::string& detail : card.details) {
        line = QRect(line.x(), line.bottom() + 1, line.width(), detailHeight);
        if (line.bottom() <= bounds.bottom())
            paintText(painter, line, detail, TextRole::caption2, color(Tone::secondary));
    }
}

void paintDefinition(QPainter& painter, const QRect& bounds, const Card& card, bool isHovered)
{
    paintWell(painter, bounds, card, missingImage, isHovered);
    if (card.isFavorite)
        paintBadge(painter, bounds, "star.fill", color(Tone::favorite), color(Surface::window));
    paintLines(painter, bounds.adjusted(1, bounds.width() + belowWell, 0, 0), card);
}

void paintCell(QPainter& painter, const QRect& bounds, const Card& card, bool isHovered)
{
    paintWell(painter, bounds, card, {}, isHovered);
    if (card.isSelected)
        paintBadge(painter, bounds, "checkmark", color(Tone::onAccent), color(Tone::accent));
    paintText(painter, bounds.adjusted(0, bounds.height() - detailHeight, 0, 0), card.title, TextRole::caption2,
              color(Tone::secondary), Qt::AlignHCenter);
}

void paintPart(QPainter& painter, const QRect& bounds, const CardPart& part)
{
    constexpr int spriteSide = 32;
    paintSelectableBox(painter, bounds, Surface::window, part.isSelected);
    const QRect sprite(bounds.x() + (bounds.width() - spriteSide) / 2, bounds.y() + 7, spriteSide, spriteSide);
    if (part.image.isNull())
        paintSymbol(painter, missingImage, sprite.adjusted(7, 7, -7, -7), color(Tone::secondary));
    else
        paintSprite(painter, sprite, part.image);
    paintText(painter, QRect(bounds.x(), sprite.bottom() + 4, bounds.width(), detailHeight), part.title,
              TextRole::caption2, color(part.isSelected ? Tone::accent : Tone::primary), Qt::AlignHCenter);
}

void paintSplit(QPainter& painter, const QRect& bounds, const Card& card)
{
    constexpr int starSide = 12;
    paintBox(painter, bounds, color(Surface::content), color(Surface::separator), 1, 8);
    QRect text(bounds.x() + splitInset, bounds.y() + splitInset, bounds.width() - 2 * splitInset,
               titleHeight + detailHeight);
    if (card.isFavorite) {
        paintSymbol(painter, "star.fill", QRect(text.right() + 1 - starSide, text.y(), starSide, titleHeight),
                    color(Tone::favorite));
        text.setRight(text.right() - starSide - partGap);
    }
    paintLines(painter, text, card);
    for (std::size_t part = 0; part < card.parts.size(); ++part)
        paintPart(painter, cardPartRect(bounds, part, card.parts.size()), card.parts[part]);
}

}  // namespace

CardMetrics cardMetrics(CardStyle style)
{
    switch (style) {
    case CardStyle::cell: return {64, 80, {8, 8}};
    case CardStyle::split: return {156, 240, {10, 12}};
    default: return {76, 96, {10, 12}};
    }
}

int cardHeight(CardStyle style, int width, int detailLines)
{
    switch (style) {
    case CardStyle::cell: return width + 4 + detailHeight;
    case CardStyle::split: return 3 * splitInset + titleHeight + detailHeight + partHeight;
    default: return std::max(120, width + belowWell + titleHeight + detailLines * detailHeight);
    }
}

QRect cardPartRect(const QRect& card, std::size_t part, std::size_t partCount)
{
    const int pitch = (card.width() - 2 * splitInset + partGap) / static_cast<int>(partCount);
    return {card.x() + splitInset + static_cast<int>(part) * pitch, card.bottom() + 1 - splitInset - partHeight,
            pitch - partGap, partHeight};
}

void paintCard(QPainter& painter, const QRect& bounds, const Card& card, CardStyle style, bool isHovered)
{
    switch (style) {
    case CardStyle::definition: return paintDefinition(painter, bounds, card, isHovered);
    case CardStyle::cell: return paintCell(painter, bounds, card, isHovered);
    case CardStyle::split: return paintSplit(painter, bounds, card);
    }
}

}  // namespace vxm::ui
