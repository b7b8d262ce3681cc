#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/SectionedView.h"

namespace vxm::ui {

class RenameField;

/// What one row shows. Text that does not fit is shortened, and given in full as the tooltip.
struct Row {
    std::string title{};
    std::string subtitle{};
    std::string symbol{};
    Tone symbolTone = Tone::secondary;
    std::string symbolHelp{};
    /// Drawn with sharp pixels, in place of the symbol.
    QImage image{};
    /// Keeps the symbol's room when there is no symbol, so that the titles of a list line up.
    bool reservesSymbolSpace = false;
    std::vector<Accessory> accessories{};
    std::string help{};
    bool elidesMiddle = false;
    /// Clicks and keys do nothing on this row.
    bool isInert = false;
};

enum class RowStyle {
    compact,    ///< One line with a small symbol, for sidebars.
    thumbnail,  ///< One line with a 26-point image.
    twoLines,   ///< A title over a subtitle.
};

/// A field in place of one row's title, for as long as the section has this.
struct RowRename {
    std::size_t item;
    std::string fieldTitle;
    /// Fixed texts before and after the field.
    std::string prefix;
    std::string suffix;
    Binding<std::string> text;
    /// Return, or leaving the field. If the rename is still there afterwards, the field keeps its text and the focus.
    Callback commit;
    /// Escape.
    Callback cancel;
};

/// A widget over the end of one row, before its accessories, such as the control that edits the row. The list takes it
/// over and shows it while the row is in sight; give the same one at each refresh.
struct RowControl {
    std::size_t item;
    QWidget* widget;
    int width = 240;
};

struct RowSection : Section {
    /// Called for rows in sight only.
    std::function<Row(std::size_t)> row;
    std::optional<RowRename> rename;
    std::optional<RowControl> control;
    /// Lets rows be dragged; `toOffset` is the gap dropped into, from 0 to `count`, counted before the move.
    std::function<void(std::size_t from, std::size_t toOffset)> move;
    /// Takes files dropped on the section, after the drop event has returned.
    /// `itemCount` also counts the dropped items that are not local files.
    std::function<void(const std::vector<std::string>& paths, std::size_t itemCount)> drop;
};

/// A virtual list of rows in sections, with selection, inline renaming, reordering and file drops.
class RowList : public SectionedView {
public:
    RowList(RowStyle style, std::function<std::vector<RowSection>()> sections);

    const std::vector<RowSection>& sections() const { return sections_; }
    Row row(ItemIndex index) const { return sections_[index.section].row(index.item); }
    /// The section that would take files dropped at this height of the viewport.
    std::optional<std::size_t> dropSectionAt(int y) const;

private:
    /// A row that is held down, and the gap it is over once it has moved.
    struct RowDrag {
        ItemIndex index;
        QPoint start;
        std::optional<std::size_t> gap;
    };

    std::size_t sectionCount() const override { return sections_.size(); }
    const Section& section(std::size_t index) const override { return sections_[index]; }
    ItemMetrics itemMetrics(std::size_t section, int width) const override;
    void paintItem(QPainter& painter, ItemIndex index, const QRect& bounds, bool isHovered) const override;
    std::string itemHelp(ItemIndex index, QPoint position) const override;
    std::string itemDescription(ItemIndex index) const override;
    void pressItem(ItemIndex index, std::optional<QPoint> position) override;
    void itemsDidMove() override;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    QRect iconRect(const QRect& bounds) const;
    QRect textRect(const Row& row, const QRect& bounds) const;
    std::optional<ItemIndex> renamedRow() const;
    void followRename();
    void placeRowControl();
    void dragRowTo(QPoint position);
    void endRowDrag();
    void setDropSection(std::optional<std::size_t> section);

    RowStyle style_;
    std::vector<RowSection> sections_;
    RenameField* renameField_;
    QPointer<QWidget> rowControl_;
    std::optional<RowDrag> drag_;
    QPoint dragPosition_;
    int autoScrollTimer_ = 0;
    std::optional<std::size_t> dropSection_;
};

}  // namespace vxm::ui
