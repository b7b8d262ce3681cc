#include "Vexmoor_Editor/editor/widgets/collections/SectionedView.h"

#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace vxm::ui {
namespace {

constexpr int emptyTextHeight = 72;
constexpr int accessorySymbolSize = 14;
constexpr int disclosureWidth = 18;
/// Keeps every coordinate far inside an int.
constexpr std::size_t mostItemsInASection = 1'000'000;

int accessoryWidth(const Accessory& accessory)
{
    const int symbol = accessory.symbol.empty() ? 0 : accessorySymbolSize + (accessory.text.empty() ? 0 : 4);
    return symbol + textWidth(accessory.text, TextRole::caption);
}

}  // namespace

SectionedView::SectionedView(const Spacing& spacing) : spacing_(spacing)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(24);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
}

void SectionedView::setPlaceholder(Live<std::optional<EmptyState>> placeholder)
{
    const auto shown = std::make_shared<std::optional<EmptyState>>();
    onRefresh(this, [this, shown, placeholder = std::move(placeholder)] {
        *shown = placeholder();
        if (showsPlaceholder_ != shown->has_value()) {
            showsPlaceholder_ = shown->has_value();
            updateGeometry();
        }
    });
    delete placeholder_;
    placeholder_ = emptyState([shown] { return **shown; }).visibleIf([shown] { return shown->has_value(); });
    placeholder_->setParent(viewport());
    placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder_->setGeometry(viewport()->rect());
    placeholder_->hide();
    updateGeometry();
}

void SectionedView::setSurface(Surface surface)
{
    surface_ = surface;
    update();
}

void SectionedView::onKey(Qt::Key key, Callback action)
{
    keyActions_[key] = std::move(action);
}

void SectionedView::scrollTo(ItemIndex index, ScrollAnchor anchor)
{
    scrollRequest_ = {index, anchor};
}

void SectionedView::scrollToSelection(ScrollAnchor anchor)
{
    scrollRequest_ = {std::nullopt, anchor};
}

QSize SectionedView::sizeHint() const
{
    return {240, 200};
}

QSize SectionedView::minimumSizeHint() const
{
    QSize least = QAbstractScrollArea::minimumSizeHint();
    if (placeholder_)
        least.setHeight(std::max(least.height(), placeholder_->minimumSizeHint().height() + 2 * frameWidth()));
    return least;
}

int SectionedView::unscrolledHeight() const
{
    if (showsPlaceholder_)
        return minimumSizeHint().height();
    // Room for the tallest item or header lets the view scroll each of them into sight whole, however short the
    // room around it. It reads the blocks as last laid out alone: the sections may have changed since.
    int tallest = 0;
    for (const Block& block : blocks_) {
        if (block.hasHeader)
            tallest = std::max(tallest, spacing_.headerHeight);
        if (block.shownCount > 0)
            tallest = std::max(tallest, block.metrics.size.height());
    }
    if (tallest == 0)
        return 0;
    return tallest + spacing_.margins.top() + spacing_.margins.bottom() + 2 * frameWidth();
}

std::optional<int> SectionedView::wholeHeight(int width) const
{
    if (showsPlaceholder_)
        return std::nullopt;
    std::vector<Block> blocks;
    return layOutBlocks(width - spacing_.margins.left() - spacing_.margins.right(), blocks) + 2 * frameWidth();
}

// Geometry

bool SectionedView::contains(ItemIndex index) const
{
    return index.section < blocks_.size() && index.item < blocks_[index.section].shownCount;
}

QRect SectionedView::itemRect(ItemIndex index) const
{
    if (!contains(index))
        return {};
    const Block& block = blocks_[index.section];
    const QSize pitch = block.metrics.size + block.metrics.gap;
    const int item = static_cast<int>(index.item);
    return {QPoint(spacing_.margins.left() + item % block.metrics.columns * pitch.width(),
                   block.itemsTop + item / block.metrics.columns * pitch.height() - verticalScrollBar()->value()),
            block.metrics.size};
}

QRect SectionedView::sectionRect(std::size_t section) const
{
    const Block& block = blocks_[section];
    return {spacing_.margins.left(), block.top - verticalScrollBar()->value(), contentWidth_, block.bottom - block.top};
}

QRect SectionedView::headerRect(std::size_t index) const
{
    if (index >= blocks_.size() || section(index).title.empty())
        return {};
    return {sectionRect(index).topLeft(), QSize(contentWidth_, spacing_.headerHeight)};
}

QRect SectionedView::headerContentRect(std::size_t index) const
{
    const QWidget* controls = section(index).controls;
    return headerRect(index).adjusted(spacing_.headerInset, 0,
                                      -(controls ? controls->width() + 4 : spacing_.headerInset), 0);
}

std::optional<ItemIndex> SectionedView::itemAt(QPoint position) const
{
    const int y = position.y() + verticalScrollBar()->value();
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
        const Block& block = blocks_[index];
        if (y < block.itemsTop || y >= block.bottom)
            continue;
        const QSize pitch = block.metrics.size + block.metrics.gap;
        const int column =
            std::clamp((position.x() - spacing_.margins.left()) / pitch.width(), 0, block.metrics.columns - 1);
        const ItemIndex item{index,
                             std::size_t((y - block.itemsTop) / pitch.height() * block.metrics.columns + column)};
        if (itemRect(item).contains(position))
            return item;
    }
    return std::nullopt;
}

std::optional<std::size_t> SectionedView::headerAt(QPoint position) const
{
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
        if (headerRect(index).contains(position))
            return index;
    }
    return std::nullopt;
}

std::optional<ItemIndex> SectionedView::selection() const
{
    for (std::size_t index = 0; index < sectionCount(); ++index) {
        if (const auto selected = section(index).selected)
            return ItemIndex{index, *selected};
    }
    return std::nullopt;
}

std::vector<QRect> SectionedView::accessoryRects(const std::vector<Accessory>& accessories, const QRect& bounds)
{
    std::vector<QRect> rects(accessories.size());
    int end = bounds.right() + 1;
    for (std::size_t index = accessories.size(); index-- > 0;) {
        const int width = std::min(accessoryWidth(accessories[index]), bounds.width() * 2 / 3);
        rects[index] = QRect(end - width, bounds.y(), width, bounds.height());
        end -= width + 6;
    }
    return rects;
}

void SectionedView::sectionsDidChange()
{
    const int kept = unscrolledHeight();
    const int whole = contentHeight_;
    layOut();
    // What the view keeps under a header follows its items, and so does the height of a view laid out whole.
    if (unscrolledHeight() != kept || contentHeight_ != whole)
        updateGeometry();
    const auto selected = selection();
    if (std::exchange(lastSelection_, selected) != selected && selected)
        cursor_ = Cursor{selected->section, selected->item};
    if (cursor_ && cursorRect(*cursor_).isEmpty())
        cursor_.reset();
    applyScrollRequest();
    viewport()->update();
}

int SectionedView::layOutBlocks(int width, std::vector<Block>& blocks) const
{
    blocks.clear();
    int bottom = spacing_.margins.top();
    for (std::size_t index = 0; index < sectionCount(); ++index) {
        const Section& current = section(index);
        const bool hasHeader = !current.title.empty();
        Block block{.isExpanded = !current.expanded || current.expanded->get(),
                    .hasHeader = hasHeader,
                    .metrics = itemMetrics(index, std::max(width, 1))};
        block.shownCount = block.isExpanded ? std::min(current.count, mostItemsInASection) : 0;

        const int rows = (static_cast<int>(block.shownCount) + block.metrics.columns - 1) / block.metrics.columns;
        const int gap = block.metrics.gap.height();
        int height = std::max(0, rows * (block.metrics.size.height() + gap) - gap);
        if (block.isExpanded && rows == 0 && !current.emptyText.empty())
            height = emptyTextHeight;

        const bool isFirst = bottom == spacing_.margins.top();
        block.top = bottom + (isFirst ? 0 : hasHeader ? spacing_.betweenSections : height > 0 ? gap : 0);
        block.itemsTop = block.top + (hasHeader ? spacing_.headerHeight + (height > 0 ? spacing_.belowHeader : 0) : 0);
        bottom = block.bottom = block.itemsTop + height;
        blocks.push_back(block);
    }
    return bottom + spacing_.margins.bottom();
}

void SectionedView::layOut()
{
    // Going by the view's width rather than the viewport's keeps the scroll bar from coming and going in a loop.
    const int room = width() - spacing_.margins.left();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    int contentWidth = room - spacing_.margins.right();
    contentHeight_ = layOutBlocks(contentWidth, blocks_);
    if (contentHeight_ > height() && spacing_.margins.right() < scrollBar) {
        contentWidth = room - scrollBar;
        contentHeight_ = layOutBlocks(contentWidth, blocks_);
    }
    contentWidth_ = std::max(contentWidth, 1);
    verticalScrollBar()->setPageStep(height());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight_ - height()));
    if (placeholder_)
        placeholder_->setGeometry(viewport()->rect());
    placeControls();
    itemsDidMove();
}

void SectionedView::placeControls()
{
    std::vector<QPointer<QWidget>> placed;
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
        QWidget* controls = section(index).controls;
        if (!controls)
            continue;
        if (controls->parentWidget() != viewport())
            controls->setParent(viewport());
        const QRect header = headerRect(index);
        const QSize size = controls->sizeHint();
        controls->setGeometry(
            {QPoint(header.right() + 1 - size.width(), header.y() + (header.height() - size.height()) / 2), size});
        controls->show();
        placed.emplace_back(controls);
    }
    for (const QPointer<QWidget>& earlier : std::exchange(controls_, placed)) {
        if (earlier && std::ranges::find(placed, earlier) == placed.end())
            earlier->hide();
    }
}

void SectionedView::applyScrollRequest()
{
    // Until the view is shown its size is a guess.
    if (!scrollRequest_ || !isVisible())
        return;
    const ScrollRequest request = *scrollRequest_;
    scrollRequest_.reset();
    if (const auto index = request.index ? request.index : selection(); index && contains(*index))
        reveal(itemRect(*index), request.anchor);
}

void SectionedView::reveal(const QRect& place, ScrollAnchor anchor)
{
    // A view laid out whole may be about to take another height, which moves the bounds within it.
    const QRect inContent = place.translated(0, verticalScrollBar()->value());
    layOutAround(this);
    const QRect bounds = inContent.translated(0, -verticalScrollBar()->value());
    const int above = bounds.top() - spacing_.margins.top();
    const int below = bounds.bottom() + 1 + spacing_.margins.bottom() - height();
    int distance = above < 0 ? above : std::max(below, 0);
    if (anchor == ScrollAnchor::top)
        distance = above;
    else if (anchor == ScrollAnchor::center)
        distance = bounds.center().y() - height() / 2;
    const int scrolled = verticalScrollBar()->value();
    verticalScrollBar()->setValue(scrolled + distance);
    // A view laid out whole, or in sight only in part, is scrolled by the areas around it.
    scrollIntoView(viewport(), bounds.translated(0, scrolled - verticalScrollBar()->value()));
}

void SectionedView::resizeEvent(QResizeEvent*)
{
    // The sections of a hidden view are stale; it is laid out when it is refreshed and shown.
    if (isVisible())
        layOut();
}

void SectionedView::showEvent(QShowEvent*)
{
    layOut();
    // Whatever showed the view, it has to catch up with the state before it paints.
    QMetaObject::invokeMethod(
        this, [this] { settle(this); }, Qt::QueuedConnection);
}

void SectionedView::scrollContentsBy(int, int)
{
    hovered_.reset();
    placeControls();
    itemsDidMove();
    viewport()->update();
}

// Painting

bool SectionedView::event(QEvent* event)
{
    // This is the paint event of the whole view, which lies behind both the viewport and the scroll bar.
    if (event->type() == QEvent::Paint) {
        if (surface_)
            QPainter(this).fillRect(rect(), color(*surface_));
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void SectionedView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const bool isCovered = placeholder_ && !placeholder_->isHidden();
    // The placeholder's symbol and texts, and a gap around them: no faded header shows through them.
    const QRect placeholderText = isCovered ? placeholder_->childrenRect()
                                                  .translated(placeholder_->pos())
                                                  .adjusted(0, -metrics::spacing, 0, metrics::spacing)
                                            : QRect();
    painter.setOpacity(isCovered ? 0.2 : isEnabled() ? 1 : 0.5);
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
        if (!sectionRect(index).intersects(event->rect()))
            continue;
        if (!headerRect(index).intersects(placeholderText))
            paintHeader(painter, index);
        if (blocks_[index].shownCount > 0)
            paintItems(painter, index, event->rect());
        else if (blocks_[index].isExpanded && !isCovered)
            paintEmptyText(painter, index);
    }
    if (cursor_ && cursorIsShown_ && hasFocus())
        paintBox(painter, cursorRect(*cursor_).adjusted(-2, -1, 2, 1), Qt::transparent, color(Tone::accent));
}

void SectionedView::paintHeader(QPainter& painter, std::size_t index) const
{
    const Section& current = section(index);
    if (current.title.empty())
        return;
    const QColor ink = color(spacing_.headerRole == TextRole::headline ? Tone::primary : Tone::secondary);
    QRect bounds = headerContentRect(index);
    if (current.expanded) {
        paintSymbol(painter, blocks_[index].isExpanded ? "chevron.down" : "chevron.right",
                    QRect(bounds.x(), bounds.y(), 11, bounds.height()), color(Tone::secondary));
        bounds.setLeft(bounds.left() + disclosureWidth);
    }
    if (!current.symbol.empty()) {
        paintSymbol(painter, current.symbol, QRect(bounds.x(), bounds.y(), accessorySymbolSize, bounds.height()),
                    color(Tone::secondary));
        bounds.setLeft(bounds.left() + accessorySymbolSize + 6);
    }
    const std::vector<QRect> rects = accessoryRects(current.accessories, headerContentRect(index));
    for (std::size_t accessory = 0; accessory < rects.size(); ++accessory)
        paintAccessory(painter, current.accessories[accessory], rects[accessory]);
    if (!rects.empty())
        bounds.setRight(rects.front().left() - 4);
    paintText(painter, bounds, current.title, spacing_.headerRole, ink);
}

void SectionedView::paintAccessory(QPainter& painter, const Accessory& accessory, const QRect& bounds)
{
    QRect text = bounds;
    if (!accessory.symbol.empty()) {
        paintSymbol(painter, accessory.symbol, QRect(bounds.x(), bounds.y(), accessorySymbolSize, bounds.height()),
                    color(accessory.tone));
        text.setLeft(text.left() + accessorySymbolSize + 4);
    }
    if (!accessory.text.empty())
        paintText(painter, text, accessory.text, TextRole::caption, color(accessory.tone));
}

void SectionedView::paintEmptyText(QPainter& painter, std::size_t index) const
{
    const Section& current = section(index);
    QRect bounds = sectionRect(index);
    bounds.setTop(bounds.bottom() + 1 - emptyTextHeight);
    if (!current.emptySymbol.empty()) {
        paintSymbol(painter, current.emptySymbol,
                    QRect(bounds.x(), bounds.y() + 14, bounds.width(), metrics::symbolSize), color(Tone::secondary));
        bounds.setTop(bounds.top() + 24);
    }
    painter.setFont(ui::font(TextRole::subheadline));
    painter.setPen(color(Tone::secondary));
    painter.drawText(bounds, int(Qt::AlignCenter) | Qt::TextWordWrap, QString::fromStdString(current.emptyText));
}

void SectionedView::paintItems(QPainter& painter, std::size_t index, const QRect& dirty) const
{
    const Block& block = blocks_[index];
    const int pitch = block.metrics.size.height() + block.metrics.gap.height();
    const int firstRow = std::max(0, dirty.top() + verticalScrollBar()->value() - block.itemsTop) / pitch;
    for (ItemIndex item{index, std::size_t(firstRow * block.metrics.columns)}; contains(item); ++item.item) {
        const QRect bounds = itemRect(item);
        if (bounds.top() > dirty.bottom())
            break;
        if (bounds.intersects(dirty))
            paintItem(painter, item, bounds, hovered_ == item);
    }
}

}  // namespace vxm::ui
