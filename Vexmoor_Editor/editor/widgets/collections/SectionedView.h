#pragma once

#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/controls/Menu.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <map>

namespace vxm::ui {

/// A small symbol or text at the far end of a row or a header.
struct Accessory {
    std::string symbol{};
    std::string text{};
    Tone tone = Tone::secondary;
    std::string help{};
};

/// What the sections of lists and grids have in common. Items are named by their index in the section.
struct Section {
    /// Without a title there is no header, and the items follow on from the section before.
    std::string title;
    std::string symbol;
    std::string help;
    std::vector<Accessory> accessories;
    /// A widget at the header's end. The view takes it over; give the same one at each refresh.
    QWidget* controls = nullptr;
    /// Makes the section collapsible.
    std::optional<Binding<bool>> expanded;

    std::size_t count = 0;
    std::optional<std::size_t> selected;
    /// Shown in place of the items when there are none.
    std::string emptyText;
    std::string emptySymbol;

    /// A click, or an arrow key that reaches the item.
    std::function<void(std::size_t)> select;
    /// A click, Space or Return, for items that act like buttons; arrow keys only move over them.
    std::function<void(std::size_t)> activate;
    /// A double click or Return.
    std::function<void(std::size_t)> open;
    std::function<void(std::size_t, Menu&)> contextMenu;
};

struct ItemIndex {
    std::size_t section = 0;
    std::size_t item = 0;
    bool operator==(const ItemIndex&) const = default;
};

enum class ScrollAnchor { nearest, top, center };

/// Scrolls sections of equal-sized items, asking only for those in sight; the base of `RowList` and `CardGrid`.
/// The sections are described anew at each refresh, and their functions are called until the next.
class SectionedView : public QAbstractScrollArea, public UnscrolledContent {
public:
    /// Shown over the view while there is one.
    void setPlaceholder(Live<std::optional<EmptyState>> placeholder);
    /// Without a surface, what lies behind the view shows through.
    void setSurface(Surface surface);
    /// Runs `action` for a key pressed without modifiers, in place of what the key does otherwise.
    void onKey(Qt::Key key, Callback action);

    /// Takes effect at the next refresh, so the index is one of the sections as they will be then.
    void scrollTo(ItemIndex index, ScrollAnchor anchor = ScrollAnchor::center);
    /// As `scrollTo`, for whichever item is selected then.
    void scrollToSelection(ScrollAnchor anchor = ScrollAnchor::center);

    /// In the viewport's coordinates.
    QRect itemRect(ItemIndex index) const;
    QRect headerRect(std::size_t section) const;
    std::optional<ItemIndex> itemAt(QPoint position) const;

    QSize sizeHint() const override;
    /// Tall enough for the placeholder, whenever the view has one, so that it is never cut.
    QSize minimumSizeHint() const override;
    /// The placeholder's height while it shows, which cannot scroll; while the view shows its items, room for the
    /// tallest of them, so that scrolling brings each one into sight.
    int unscrolledHeight() const override;
    /// All the sections at this width; none while the placeholder shows, which keeps its own height.
    std::optional<int> wholeHeight(int width) const override;

protected:
    struct ItemMetrics {
        int columns = 1;
        QSize size;
        QSize gap{0, 0};
    };

    struct Spacing {
        QMargins margins;
        int betweenSections = 0;
        int headerHeight = 0;
        int headerInset = 0;
        int belowHeader = 0;
        TextRole headerRole = TextRole::headline;
    };

    explicit SectionedView(const Spacing& spacing);

    virtual std::size_t sectionCount() const = 0;
    virtual const Section& section(std::size_t index) const = 0;
    virtual ItemMetrics itemMetrics(std::size_t section, int width) const = 0;
    virtual void paintItem(QPainter& painter, ItemIndex index, const QRect& bounds, bool isHovered) const = 0;
    virtual std::string itemHelp(ItemIndex index, QPoint position) const = 0;
    virtual std::string itemDescription(ItemIndex index) const = 0;
    /// The position is absent when a key pressed the item.
    virtual void pressItem(ItemIndex index, std::optional<QPoint> position);
    /// Called whenever the items have moved within the viewport.
    virtual void itemsDidMove() {}

    /// Call after replacing the sections.
    void sectionsDidChange();
    bool contains(ItemIndex index) const;
    /// From the top of the header to the bottom of the last item.
    QRect sectionRect(std::size_t section) const;
    void run(const std::function<void(std::size_t)>& action, std::size_t item);
    /// Where each accessory lies when they are lined up at the end of `bounds`.
    static std::vector<QRect> accessoryRects(const std::vector<Accessory>& accessories, const QRect& bounds);
    static void paintAccessory(QPainter& painter, const Accessory& accessory, const QRect& bounds);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Where a section lies in the whole content.
    struct Block {
        int top = 0;
        int itemsTop = 0;
        int bottom = 0;
        std::size_t shownCount = 0;
        bool isExpanded = true;
        bool hasHeader = false;
        ItemMetrics metrics;
    };

    /// A place that the keyboard can reach: an item, or the header of a collapsible section.
    struct Cursor {
        std::size_t section = 0;
        std::optional<std::size_t> item;
    };

    struct ScrollRequest {
        std::optional<ItemIndex> index;
        ScrollAnchor anchor;
    };

    /// Lays out the sections at a width of their content, and answers the height of them all.
    int layOutBlocks(int width, std::vector<Block>& blocks) const;
    void layOut();
    void placeControls();
    void applyScrollRequest();
    void reveal(const QRect& bounds, ScrollAnchor anchor);
    std::optional<ItemIndex> selection() const;
    std::optional<std::size_t> headerAt(QPoint position) const;
    QRect headerContentRect(std::size_t section) const;
    std::string helpAt(QPoint position) const;
    void toggleOrPress(QPoint position);
    void setHovered(std::optional<ItemIndex> index);
    void toggleSection(std::size_t section);

    void paintHeader(QPainter& painter, std::size_t section) const;
    void paintEmptyText(QPainter& painter, std::size_t section) const;
    void paintItems(QPainter& painter, std::size_t section, const QRect& dirty) const;

    QRect cursorRect(const Cursor& cursor) const;
    std::optional<Cursor> edgeOf(std::size_t section, bool first) const;
    std::optional<Cursor> step(const std::optional<Cursor>& from, bool forward, bool byRow) const;
    bool moveCursor(int key);
    bool pressCursor(int key);

    Spacing spacing_;
    std::optional<Surface> surface_;
    std::vector<Block> blocks_;
    std::vector<QPointer<QWidget>> controls_;
    std::map<int, Callback> keyActions_;
    std::optional<ScrollRequest> scrollRequest_;
    std::optional<ItemIndex> hovered_;
    std::optional<ItemIndex> pressed_;
    std::optional<ItemIndex> lastSelection_;
    std::optional<Cursor> cursor_;
    QWidget* placeholder_ = nullptr;
    bool showsPlaceholder_ = false;
    int contentWidth_ = 0;
    int contentHeight_ = 0;
    bool cursorIsShown_ = false;
};

}  // namespace vxm::ui
