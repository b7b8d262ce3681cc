#include "Vexmoor_Editor/editor/widgets/theme/EditorStyle.h"

#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QPainter>
#include <QStyleOption>

namespace vxm::ui {
namespace {

constexpr int scrollBarExtent = 10;
constexpr int knobSide = 16;
constexpr int fieldInset = 5;
constexpr int menuInset = 5;
constexpr int menuColumn = 24;
constexpr int menuSeparatorHeight = 9;

bool has(const QStyleOption& option, QStyle::StateFlag flag)
{
    return option.state.testFlag(flag);
}

void paintPopupFrame(QPainter& painter, const QRect& bounds)
{
    painter.fillRect(bounds, color(Surface::popup));
    paintBox(painter, bounds, Qt::transparent, color(Surface::outline), 1, 0);
}

void paintButton(QPainter& painter, const QStyleOption& option)
{
    paintBox(painter, option.rect, color(Surface::control), color(Surface::outline));
    if (has(option, QStyle::State_Sunken) || has(option, QStyle::State_On))
        paintBox(painter, option.rect, color(Surface::pressed));
    else if (has(option, QStyle::State_MouseOver) && has(option, QStyle::State_Enabled))
        paintBox(painter, option.rect, color(Surface::hover));
}

void paintField(QPainter& painter, const QStyleOption& option)
{
    const bool isEnabled = has(option, QStyle::State_Enabled);
    paintBox(painter, option.rect, isEnabled ? color(Surface::field) : QColor(Qt::transparent),
             color(isEnabled ? Surface::outline : Surface::separator));
    if (has(option, QStyle::State_HasFocus))
        paintFocusRing(painter, option.rect);
}

/// The width of the columns for the mark and the icon, of those that the menu needs.
int menuTextInset(const QStyleOptionMenuItem& item)
{
    return 8 + (item.menuHasCheckableItems ? menuColumn - 4 : 0) + (item.maxIconWidth > 0 ? menuColumn : 0);
}

void paintMenuItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(item.rect.x() + 6, item.rect.center().y(), item.rect.width() - 12, 1,
                         color(Surface::separator));
        return;
    }
    const bool isEnabled = has(item, QStyle::State_Enabled);
    const bool isLit = isEnabled && has(item, QStyle::State_Selected);
    const auto ink = [&](Tone tone) { return color(isLit ? Tone::onAccent : isEnabled ? tone : Tone::disabled); };
    const auto square = [&](int left, int side) {
        return QRect(left, item.rect.y() + (item.rect.height() - side) / 2, side, side);
    };
    if (isLit)
        paintBox(painter, item.rect, color(Tone::accent), Qt::transparent, 1, 5);

    const QRect text = item.rect.adjusted(menuTextInset(item), 0, -10, 0);
    if (item.checked)
        paintSymbol(painter, "checkmark", square(item.rect.x() + 7, 14), ink(Tone::primary));
    const QIcon::Mode mode = isLit ? QIcon::Selected : isEnabled ? QIcon::Normal : QIcon::Disabled;
    item.icon.paint(&painter, square(text.x() - menuColumn, metrics::symbolSize), Qt::AlignCenter, mode);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        paintSymbol(painter, "chevron.right", square(text.right() - 8, 11), ink(Tone::primary));

    constexpr int flags = int(Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setFont(item.font);
    painter.setPen(ink(Tone::primary));
    painter.drawText(text, flags | Qt::TextHideMnemonic, item.text.section('\t', 0, 0));
    painter.setPen(ink(Tone::secondary));
    painter.drawText(text, flags | Qt::AlignRight, item.text.section('\t', 1));
}

void paintMenuBarItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    painter.fillRect(item.rect, color(Surface::window));
    if (has(item, QStyle::State_Selected))
        paintBox(painter, item.rect, color(has(item, QStyle::State_Sunken) ? Surface::pressed : Surface::hover));
    painter.setPen(color(has(item, QStyle::State_Enabled) ? Tone::primary : Tone::disabled));
    painter.drawText(item.rect, int(Qt::AlignCenter) | Qt::TextHideMnemonic, item.text);
}

void paintScrollBar(QPainter& painter, const QStyleOptionSlider& bar, const QRect& handle)
{
    if (bar.minimum == bar.maximum)
        return;
    const bool isActive = has(bar, QStyle::State_MouseOver) || has(bar, QStyle::State_Sunken);
    QColor fill = color(Tone::secondary);
    fill.setAlphaF(isActive ? 0.75f : 0.35f);
    paintBox(painter, handle.adjusted(2, 2, -2, -2), fill, Qt::transparent, 1, 3);
}

void paintSlider(QPainter& painter, const QStyleOptionSlider& slider)
{
    const int travel = slider.rect.width() - knobSide;
    const auto centerAt = [&](int value) {
        return knobSide / 2.0 +
               QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, value, travel, slider.upsideDown);
    };
    const bool isEnabled = has(slider, QStyle::State_Enabled);
    const double middle = slider.rect.height() / 2.0;
    const double knob = centerAt(slider.sliderPosition);
    // A range on both sides of zero fills from zero.
    const double origin = slider.minimum < 0 && slider.maximum > 0 ? centerAt(0) : 0;
    paintBox(painter, QRectF(0, middle - 2, slider.rect.width(), 4), color(Surface::pressed), Qt::transparent, 1, 2);
    paintBox(painter, QRectF(origin, middle - 2, knob - origin, 4).normalized(),
             color(isEnabled ? Tone::accent : Tone::disabled), Qt::transparent, 1, 2);

    const QRectF bounds(knob - knobSide / 2.0, middle - knobSide / 2.0, knobSide, knobSide);
    paintBox(painter, bounds, isEnabled ? QColor(Qt::white) : color(Surface::control), QColor(0, 0, 0, 70), 1,
             knobSide / 2.0);
    if (has(slider, QStyle::State_HasFocus) && has(slider, QStyle::State_KeyboardFocusChange))
        paintFocusRing(painter, bounds, knobSide / 2.0);
}

/// The handle runs the bar's whole length, since there are no arrow buttons.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    constexpr qint64 shortestHandle = 28;
    const bool isHorizontal = bar.orientation == Qt::Horizontal;
    const int length = isHorizontal ? bar.rect.width() : bar.rect.height();
    const qint64 whole = std::max<qint64>(qint64(bar.maximum) - bar.minimum + bar.pageStep, 1);
    const int handle = int(std::min<qint64>(std::max(qint64(length) * bar.pageStep / whole, shortestHandle), length));
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - handle, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return isHorizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove: return span(0, length);
    case QStyle::SC_ScrollBarSlider: return span(start, handle);
    case QStyle::SC_ScrollBarSubPage: return span(0, start);
    case QStyle::SC_ScrollBarAddPage: return span(start + handle, length - start - handle);
    default: return {};
    }
}

bool isFramedField(const QStyleOption* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

}  // namespace

EditorStyle::EditorStyle() : QProxyStyle("Fusion") {}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand: return paintButton(*painter, *option);
    case PE_PanelLineEdit:
        if (isFramedField(option))
            paintField(*painter, *option);
        return;
    case PE_PanelMenu:
    case PE_PanelTipLabel: return paintPopupFrame(*painter, option->rect);
    case PE_Frame: return paintBox(*painter, option->rect, Qt::transparent, color(Surface::outline), 1, 0);
    case PE_FrameMenu:
    case PE_FrameLineEdit:
    case PE_PanelMenuBar:
    case PE_PanelScrollAreaCorner: return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void EditorStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    painter->save();
    if (element == CE_MenuItem && item)
        paintMenuItem(*painter, *item);
    else if (element == CE_MenuBarItem && item)
        paintMenuBarItem(*painter, *item);
    else if (element == CE_MenuBarEmptyArea)
        painter->fillRect(option->rect, color(Surface::window));
    else if (element == CE_Splitter)
        painter->fillRect(option->rect, color(Surface::separator));
    else
        QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

void EditorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && slider)
        paintScrollBar(*painter, *slider, scrollBarPart(*slider, SC_ScrollBarSlider));
    else if (control == CC_Slider && slider && slider->orientation == Qt::Horizontal)
        paintSlider(*painter, *slider);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect EditorStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QRect EditorStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect bounds = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_LineEditContents && isFramedField(option))
        return bounds.adjusted(fieldInset, 0, -fieldInset, 0);
    return bounds;
}

QSize EditorStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                    const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item) {
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return {1, menuSeparatorHeight};  // A menu leaves out an item without width.
        const int trailing = item->text.contains('\t') ? 2 * menuColumn : menuColumn + 6;
        return {menuTextInset(*item) + contents.width() + trailing, metrics::controlHeight};
    }
    if (type == CT_MenuBarItem)
        return {contents.width() + 18, 24};
    if (type == CT_PushButton || type == CT_ComboBox || type == CT_ItemViewItem ||
        (type == CT_LineEdit && isFramedField(option)))
        return {size.width(), std::max(size.height(), metrics::controlHeight)};
    return size;
}

int EditorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return scrollBarExtent;
    case PM_SliderLength:
    case PM_SliderThickness: return knobSide;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth: return menuInset;
    case PM_MenuBarHMargin: return 4;
    case PM_MenuBarVMargin: return 2;
    case PM_MenuPanelWidth:
    case PM_MenuBarItemSpacing: return 0;
    case PM_SplitterWidth: return 1;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int EditorStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_MenuBar_AltKeyNavigation:
    case SH_UnderlineShortcut: return false;
    case SH_Menu_Scrollable: return true;
    case SH_Slider_AbsoluteSetButtons: return Qt::LeftButton;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

}  // namespace vxm::ui
