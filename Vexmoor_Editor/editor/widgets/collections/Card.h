#pragma once

#include <QImage>

#include <string>
#include <vector>

class QPainter;

namespace vxm::ui {

enum class CardStyle {
    definition,  ///< A sprite over a title and detail lines; 76 to 96 points wide.
    cell,        ///< A sprite over a centred caption (the title), ticked when selected; 64 to 80 points wide.
    split,       ///< A box with a title and one detail line over a button for each part; 156 to 240 points wide.
};

/// One button of a split card.
struct CardPart {
    std::string title{};
    QImage image{};
    bool isSelected = false;
    std::string help{};
};

/// What one card shows. A null image is drawn as a warning symbol, except in a cell.
struct Card {
    std::string title{};
    std::vector<std::string> details{};
    QImage image{};
    bool isSelected = false;
    bool isFavorite = false;
    /// The tooltip; without one, the title and details in full.
    std::string help{};
    /// What assistive technology is told; without one, the title.
    std::string accessibleText{};
    std::vector<CardPart> parts{};
};

struct CardMetrics {
    int minimumWidth;
    int maximumWidth;
    QSize gap;
};

CardMetrics cardMetrics(CardStyle style);
int cardHeight(CardStyle style, int width, int detailLines);
QRect cardPartRect(const QRect& card, std::size_t part, std::size_t partCount);
void paintCard(QPainter& painter, const QRect& bounds, const Card& card, CardStyle style, bool isHovered);

}  // namespace vxm::ui
