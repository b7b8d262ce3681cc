#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/collections/SectionedView.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace vxm::ui {

void SectionedView::run(const std::function<void(std::size_t)>& action, std::size_t item)
{
    // A copy, because the refresh that follows replaces the section.
    if (action)
        perform(this, [action, item] { action(item); });
}

void SectionedView::pressItem(ItemIndex index, std::optional<QPoint>)
{
    const Section& current = section(index.section);
    run(current.activate ? current.activate : current.select, index.item);
}

void SectionedView::toggleSection(std::size_t index)
{
    if (const auto expanded = section(index).expanded)
        perform(this, [expanded] { expanded->set(!expanded->get()); });
}

// Mouse

bool SectionedView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        setHovered(std::nullopt);
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto item = itemAt(help->pos());
    QToolTip::showText(help->globalPos(), plainToolTip(helpAt(help->pos())), viewport(),
                       item ? itemRect(*item) : QRect());
    return true;
}

std::string SectionedView::helpAt(QPoint position) const
{
    if (const auto item = itemAt(position))
        return itemHelp(*item, position);
    const auto header = headerAt(position);
    if (!header)
        return {};
    const Section& current = section(*header);
    const std::vector<QRect> rects = accessoryRects(current.accessories, headerContentRect(*header));
    for (std::size_t index = 0; index < rects.size(); ++index) {
        if (rects[index].contains(position) && !current.accessories[index].help.empty())
            return current.accessories[index].help;
    }
    return current.help;
}

void SectionedView::setHovered(std::optional<ItemIndex> index)
{
    if (hovered_ == index)
        return;
    for (const auto& changed : {std::exchange(hovered_, index), index}) {
        if (changed)
            viewport()->update(itemRect(*changed));
    }
}

void SectionedView::toggleOrPress(QPoint position)
{
    cursorIsShown_ = false;
    pressed_ = itemAt(position);
    if (pressed_) {
        cursor_ = Cursor{pressed_->section, pressed_->item};
        pressItem(*pressed_, position);
    } else if (const auto header = headerAt(position)) {
        toggleSection(*header);
    }
}

void SectionedView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        toggleOrPress(event->pos());
}

void SectionedView::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(itemAt(event->pos()));
}

void SectionedView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto index = itemAt(event->pos());
    if (event->button() == Qt::LeftButton && index && index == pressed_ && section(index->section).open)
        run(section(index->section).open, index->item);
    else
        mousePressEvent(event);
}

void SectionedView::contextMenuEvent(QContextMenuEvent* event)
{
    std::optional<ItemIndex> index;
    QPoint position = event->pos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        index = itemAt(position);
    } else if (cursor_ && cursor_->item) {
        index = {cursor_->section, *cursor_->item};
        position = itemRect(*index).center();
    }
    if (index && section(index->section).contextMenu) {
        showMenu(this, viewport()->mapToGlobal(position),
                 [&](Menu& menu) { section(index->section).contextMenu(index->item, menu); });
    }
}

// Keyboard

void SectionedView::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        cursorIsShown_ = true;
        if (!cursor_)
            cursor_ = step(std::nullopt, true, false);
    }
    viewport()->update();
}

void SectionedView::focusOutEvent(QFocusEvent*)
{
    viewport()->update();
}

void SectionedView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        event->ignore();
    else if (const auto action = keyActions_.find(key); action != keyActions_.end())
        perform(this, action->second);
    else if (!moveCursor(key) && !pressCursor(key))
        QAbstractScrollArea::keyPressEvent(event);
}

QRect SectionedView::cursorRect(const Cursor& cursor) const
{
    return cursor.item ? itemRect({cursor.section, *cursor.item}) : headerRect(cursor.section);
}

std::optional<SectionedView::Cursor> SectionedView::edgeOf(std::size_t index, bool first) const
{
    const std::size_t count = blocks_[index].shownCount;
    if (section(index).expanded && (first || count == 0))
        return Cursor{index, std::nullopt};
    if (count > 0)
        return Cursor{index, first ? 0 : count - 1};
    return std::nullopt;
}

std::optional<SectionedView::Cursor> SectionedView::step(const std::optional<Cursor>& from, bool forward,
                                                         bool byRow) const
{
    if (from) {
        const Block& block = blocks_[from->section];
        const std::size_t stride = byRow ? block.metrics.columns : 1;
        const std::size_t item = from->item.value_or(0);
        if (forward && !from->item && block.shownCount > 0)
            return Cursor{from->section, 0};
        if (forward && from->item && item / stride < (block.shownCount - 1) / stride)
            return Cursor{from->section, std::min(item + stride, block.shownCount - 1)};
        if (!forward && item >= stride)
            return Cursor{from->section, item - stride};
        if (!forward && from->item && section(from->section).expanded)
            return Cursor{from->section, std::nullopt};
    }
    const std::ptrdiff_t direction = forward ? 1 : -1;
    std::ptrdiff_t index = from ? std::ptrdiff_t(from->section) + direction : forward ? 0 : std::ssize(blocks_) - 1;
    for (; index >= 0 && index < std::ssize(blocks_); index += direction) {
        if (const auto edge = edgeOf(index, forward))
            return edge;
    }
    return std::nullopt;
}

bool SectionedView::moveCursor(int key)
{
    std::optional<Cursor> target;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        target = step(cursor_, key == Qt::Key_Down, true);
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        target = step(std::nullopt, key == Qt::Key_Home, false);
    } else if (key != Qt::Key_Left && key != Qt::Key_Right) {
        return false;
    } else if (cursor_ && !cursor_->item) {
        if (blocks_[cursor_->section].isExpanded == (key == Qt::Key_Left))
            toggleSection(cursor_->section);
    } else if (cursor_ && blocks_[cursor_->section].metrics.columns > 1) {
        target = step(cursor_, key == Qt::Key_Right, false);
    }
    if (!target)
        return true;

    cursor_ = target;
    const Section& current = section(target->section);
    cursorIsShown_ = !target->item || !current.select;
    reveal(cursorRect(*target), ScrollAnchor::nearest);
    viewport()->update();
    setAccessibleDescription(
        toQString(target->item ? itemDescription({target->section, *target->item}) : current.title));
    if (target->item)
        run(current.select, *target->item);
    return true;
}

bool SectionedView::pressCursor(int key)
{
    // In a sheet, Return belongs to the confirm button.
    const bool isReturn = key == Qt::Key_Return && !window()->isModal();
    if (!cursor_ || (key != Qt::Key_Space && !isReturn))
        return false;
    if (!cursor_->item)
        toggleSection(cursor_->section);
    else if (isReturn && section(cursor_->section).open)
        run(section(cursor_->section).open, *cursor_->item);
    else
        pressItem({cursor_->section, *cursor_->item}, std::nullopt);
    return true;
}

}  // namespace vxm::ui
