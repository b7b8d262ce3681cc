#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/Card.h"
#include "Vexmoor_Editor/editor/widgets/collections/SectionedView.h"

namespace vxm::ui {

struct CardSection : Section {
    CardStyle style = CardStyle::definition;
    /// Room for this many lines below the title of each definition card.
    int detailLines = 1;
    /// Called for cards in sight only. A card is drawn selected when it says so or is the section's `selected`.
    std::function<Card(std::size_t)> card;
    /// A click on a button of a split card; Space steps through them.
    std::function<void(std::size_t item, std::size_t part)> activatePart;
};

/// A virtual grid of cards in sections, with as many columns as fit.
class CardGrid : public SectionedView {
public:
    explicit CardGrid(std::function<std::vector<CardSection>()> sections, int margin = metrics::margin);

    const std::vector<CardSection>& sections() const { return sections_; }
    Card card(ItemIndex index) const;

private:
    std::size_t sectionCount() const override { return sections_.size(); }
    const Section& section(std::size_t index) const override { return sections_[index]; }
    ItemMetrics itemMetrics(std::size_t section, int width) const override;
    void paintItem(QPainter& painter, ItemIndex index, const QRect& bounds, bool isHovered) const override;
    std::string itemHelp(ItemIndex index, QPoint position) const override;
    std::string itemDescription(ItemIndex index) const override;
    void pressItem(ItemIndex index, std::optional<QPoint> position) override;

    std::optional<std::size_t> partAt(ItemIndex index, const Card& card, QPoint position) const;

    std::vector<CardSection> sections_;
};

}  // namespace vxm::ui
