#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/collections/RenameField.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

namespace vxm::ui {
namespace {

constexpr int rowInset = 8;
constexpr int autoScrollMilliseconds = 30;

int rowHeight(RowStyle style)
{
    return style == RowStyle::compact ? 28 : style == RowStyle::thumbnail ? 34 : 44;
}

bool hasIcon(const Row& row)
{
    return !row.symbol.empty() || !row.image.isNull();
}

QRect withoutInset(const QRect& bounds)
{
    return bounds.adjusted(rowInset, 0, -rowInset, 0);
}

}  // namespace

RowList::RowList(RowStyle style, std::function<std::vector<RowSection>()> sections)
    : SectionedView({.margins = {8, 6, 8, 6},
                     .betweenSections = 8,
                     .headerHeight = 26,
                     .headerInset = rowInset,
                     .headerRole = TextRole::sectionTitle}),
      style_(style),
      renameField_(new RenameField(*this))
{
    viewport()->setAcceptDrops(true);
    onRefresh(this, [this, sections = std::move(sections)] {
        sections_ = sections();
        // However the rows moved before, as when a search filtered them, a rename begins in sight.
        if (const auto renamed = renamedRow(); renamed && !renameField_->isRenaming())
            scrollTo(*renamed, ScrollAnchor::nearest);
        sectionsDidChange();
        if (drag_ && !(contains(drag_->index) && sections_[drag_->index.section].move))
            endRowDrag();
        followRename();
    });
}

SectionedView::ItemMetrics RowList::itemMetrics(std::size_t, int width) const
{
    return {.size = {width, rowHeight(style_)}};
}

QRect RowList::iconRect(const QRect& bounds) const
{
    const int side = style_ == RowStyle::compact ? metrics::symbolSize : 26;
    return {bounds.x() + rowInset, bounds.y() + (bounds.height() - side) / 2, side, side};
}

QRect RowList::textRect(const Row& row, const QRect& bounds) const
{
    QRect text = withoutInset(bounds);
    if (!row.accessories.empty())
        text.setRight(accessoryRects(row.accessories, text).front().left() - rowInset);
    if (hasIcon(row) || row.reservesSymbolSpace)
        text.setLeft(iconRect(bounds).right() + 1 + rowInset);
    return text;
}

void RowList::paintItem(QPainter& painter, ItemIndex index, const QRect& bounds, bool isHovered) const
{
    const Row shown = row(index);
    const bool isSelected = sections_[index.section].selected == index.item;
    const bool isLit = isSelected && hasFocus();
    const auto tone = [isLit](Tone usual) { return isLit ? Tone::onAccent : usual; };
    if (isSelected)
        paintBox(painter, bounds, isLit ? color(Tone::accent) : color(Surface::accentTint));
    else if (isHovered && !shown.isInert)
        paintBox(painter, bounds, color(Surface::hover));

    const QRect icon = iconRect(bounds);
    const int symbolInset = (icon.width() - metrics::symbolSize) / 2;
    if (shown.image.isNull())
        paintSymbol(painter, shown.symbol, icon.adjusted(symbolInset, 0, -symbolInset, 0),
                    color(tone(shown.symbolTone)));
    else
        paintSprite(painter, icon, shown.image);

    const std::vector<QRect> rects = accessoryRects(shown.accessories, withoutInset(bounds));
    for (std::size_t place = 0; place < rects.size(); ++place) {
        Accessory accessory = shown.accessories[place];
        accessory.tone = tone(accessory.tone);
        paintAccessory(painter, accessory, rects[place]);
    }

    if (renamedRow() == index)
        return;
    QRect title = textRect(shown, bounds);
    if (style_ == RowStyle::twoLines && !shown.subtitle.empty()) {
        paintText(painter, title.adjusted(0, 24, 0, -5), shown.subtitle, TextRole::caption,
                  color(tone(Tone::secondary)));
        title.adjust(0, 5, 0, -20);
    }
    paintText(painter, title, shown.title, TextRole::body, color(tone(Tone::primary)), Qt::AlignLeft,
              shown.elidesMiddle ? Qt::ElideMiddle : Qt::ElideRight);
}

void RowList::paintEvent(QPaintEvent* event)
{
    if (dropSection_ && *dropSection_ < sections_.size()) {
        QPainter painter(viewport());
        paintBox(painter, sectionRect(*dropSection_), color(Surface::accentTint));
    }
    SectionedView::paintEvent(event);
    if (drag_ && drag_->gap) {
        const QRect first = itemRect({drag_->index.section, 0});
        const int y = first.y() + static_cast<int>(*drag_->gap) * first.height();
        QPainter painter(viewport());
        paintBox(painter, QRect(first.x(), y - 1, first.width(), 2), color(Tone::accent), Qt::transparent, 1, 1);
    }
}

std::string RowList::itemHelp(ItemIndex index, QPoint position) const
{
    const Row shown = row(index);
    const QRect bounds = itemRect(index);
    const std::vector<QRect> rects = accessoryRects(shown.accessories, withoutInset(bounds));
    for (std::size_t place = 0; place < rects.size(); ++place) {
        if (rects[place].contains(position) && !shown.accessories[place].help.empty())
            return shown.accessories[place].help;
    }
    if (!shown.symbolHelp.empty() && iconRect(bounds).contains(position))
        return shown.symbolHelp;
    const int needed = std::max(textWidth(shown.title, TextRole::body), textWidth(shown.subtitle, TextRole::caption));
    if (shown.help.empty() && needed > textRect(shown, bounds).width())
        return shown.subtitle.empty() ? shown.title : shown.title + '\n' + shown.subtitle;
    return shown.help;
}

std::string RowList::itemDescription(ItemIndex index) const
{
    const Row shown = row(index);
    std::string text;
    for (const std::string& part : {shown.symbolHelp, shown.title, shown.subtitle}) {
        if (!part.empty())
            text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

void RowList::pressItem(ItemIndex index, std::optional<QPoint> position)
{
    if (row(index).isInert)
        return;
    if (position && sections_[index.section].move)
        drag_ = RowDrag{index, *position, std::nullopt};
    SectionedView::pressItem(index, position);
}

// Renaming

std::optional<ItemIndex> RowList::renamedRow() const
{
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        if (const auto& rename = sections_[index].rename; rename && contains({index, rename->item}))
            return ItemIndex{index, rename->item};
    }
    return std::nullopt;
}

void RowList::followRename()
{
    const auto index = renamedRow();
    renameField_->follow(index ? sections_[index->section].rename : std::nullopt);
}

void RowList::placeRowControl()
{
    QWidget* placed = nullptr;
    for (std::size_t section = 0; section < sections_.size(); ++section) {
        const std::optional<RowControl>& control = sections_[section].control;
        if (!control || !control->widget || !contains({section, control->item}))
            continue;
        placed = control->widget;
        if (placed->parentWidget() != viewport())
            placed->setParent(viewport());
        const ItemIndex index{section, control->item};
        const QRect bounds = withoutInset(itemRect(index));
        const std::vector<QRect> accessories = accessoryRects(row(index).accessories, bounds);
        const int end = accessories.empty() ? bounds.right() : accessories.front().left() - 8;
        const int width = std::min(control->width, end - bounds.left() + 1);
        const int height = std::min(metrics::controlHeight, bounds.height());
        placed->setGeometry(end + 1 - width, bounds.top() + (bounds.height() - height) / 2, width, height);
        const bool wasHidden = placed->isHidden();
        placed->setVisible(bounds.intersects(viewport()->rect()));
        // Scrolling into sight shows it without a refresh.
        if (wasHidden && !placed->isHidden())
            refresh(placed);
        break;
    }
    if (rowControl_ && rowControl_ != placed)
        rowControl_->hide();
    rowControl_ = placed;
}

void RowList::itemsDidMove()
{
    placeRowControl();
    if (const auto index = renamedRow()) {
        const QRect text = textRect(row(*index), itemRect(*index));
        const int spare = std::max(0, text.height() - metrics::controlHeight) / 2;
        renameField_->setGeometry(text.adjusted(-4, spare, 0, -spare));
    }
}

void RowList::contextMenuEvent(QContextMenuEvent* event)
{
    if (!renamedRow() || renamedRow() != itemAt(event->pos()))
        SectionedView::contextMenuEvent(event);
}

// Reordering

void RowList::keyPressEvent(QKeyEvent* event)
{
    if (drag_ && event->key() == Qt::Key_Escape)
        endRowDrag();
    else
        SectionedView::keyPressEvent(event);
}

void RowList::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        endRowDrag();
    if (!drag_)
        return SectionedView::mouseMoveEvent(event);
    if (drag_->gap || (event->pos() - drag_->start).manhattanLength() >= QApplication::startDragDistance())
        dragRowTo(event->pos());
}

void RowList::dragRowTo(QPoint position)
{
    if (!drag_)
        return;
    const QRect first = itemRect({drag_->index.section, 0});
    const int gap = std::max(0, position.y() - first.y() + first.height() / 2) / first.height();
    drag_->gap = std::min<std::size_t>(gap, sections_[drag_->index.section].count);
    dragPosition_ = position;
    if (autoScrollTimer_ == 0)
        autoScrollTimer_ = startTimer(autoScrollMilliseconds);
    viewport()->update();
}

void RowList::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != autoScrollTimer_)
        return SectionedView::timerEvent(event);
    const int edge = rowHeight(style_) / 2;
    const int overshoot = dragPosition_.y() - std::max(edge, std::min(dragPosition_.y(), height() - edge));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + overshoot);
    dragRowTo(dragPosition_);
}

void RowList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<RowDrag> drag = drag_;
    endRowDrag();
    // The gaps on either side of the row leave it where it is.
    if (drag && drag->gap && drag->gap != drag->index.item && drag->gap != drag->index.item + 1)
        perform(this, [move = sections_[drag->index.section].move, drag] { move(drag->index.item, *drag->gap); });
}

void RowList::endRowDrag()
{
    if (autoScrollTimer_ != 0)
        killTimer(std::exchange(autoScrollTimer_, 0));
    if (std::exchange(drag_, std::nullopt))
        viewport()->update();
}

// Drops

std::optional<std::size_t> RowList::dropSectionAt(int y) const
{
    // From the end, so that where two sections touch, the lower one's header wins.
    for (std::size_t index = sections_.size(); index-- > 0;) {
        const QRect bounds = sectionRect(index);
        if (sections_[index].drop && !bounds.isEmpty() && y >= bounds.top() && y <= bounds.top() + bounds.height())
            return index;
    }
    return std::nullopt;
}

void RowList::setDropSection(std::optional<std::size_t> section)
{
    if (std::exchange(dropSection_, section) != section)
        viewport()->update();
}

void RowList::dragEnterEvent(QDragEnterEvent* event)
{
    const bool takesFiles =
        std::ranges::any_of(sections_, [](const RowSection& section) { return bool(section.drop); });
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(takesFiles && event->mimeData()->hasUrls());
}

void RowList::dragMoveEvent(QDragMoveEvent* event)
{
    setDropSection(dropSectionAt(event->position().toPoint().y()));
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(dropSection_.has_value());
}

void RowList::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropSection(std::nullopt);
}

void RowList::dropEvent(QDropEvent* event)
{
    setDropSection(std::nullopt);
    const auto section = dropSectionAt(event->position().toPoint().y());
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(section.has_value());
    if (!section)
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    std::vector<std::string> paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths.push_back(pathFromQString(url.toLocalFile()).string());
    }
    // The program that the files come from waits for this event to return.
    const Callback deliver = [drop = sections_[*section].drop, paths, count = urls.size()] { drop(paths, count); };
    QMetaObject::invokeMethod(
        this, [this, deliver] { perform(this, deliver); }, Qt::QueuedConnection);
}

}  // namespace vxm::ui
