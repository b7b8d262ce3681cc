#include "Vexmoor_Editor/editor/widgets/controls/Buttons.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPainter>

namespace vxm::ui {
namespace {

constexpr int symbolGap = 6;
constexpr int smallButtonPadding = 16;

/// A button whose symbol and title follow the state; its subclasses give it a look.
class Button : public QAbstractButton {
public:
    Button(LiveText symbol, LiveText title)
    {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        follow(this, std::move(symbol), [this](const std::string& name) {
            if (std::exchange(symbol_, name) != name)
                update();
        });
        follow(this, std::move(title), [this](const std::string& text) {
            if (std::exchange(title_, text) == text)
                return;
            setText(plainTitle(text));
            setAccessibleName(toQString(text));
        });
    }

    View performing(Callback action)
    {
        connect(this, &QAbstractButton::clicked, this, [this, action = std::move(action)] { perform(this, action); });
        return this;
    }

    View opening(MenuContent content)
    {
        connect(this, &QAbstractButton::clicked, this, [this, content = std::move(content)] {
            QMenu* menu = showMenu(this, mapToGlobal(QPoint(0, height() + 2)), content);
            if (!menu)
                return;
            // A click on the button while its menu is open closes the menu, and must not open it again.
            menu->setAttribute(Qt::WA_NoMouseReplay);
            setDown(true);
            connect(menu, &QMenu::aboutToHide, this, [this] { setDown(false); });
        });
        return this;
    }

    void checkIf(Condition condition)
    {
        setCheckable(true);
        follow(this, std::move(condition), [this](bool isOn) { setChecked(isOn); });
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    const std::string& symbol() const { return symbol_; }
    const std::string& title() const { return title_; }

    /// The state decides what is checked, not the click.
    void nextCheckState() override {}

    int contentWidth(TextRole role) const
    {
        return textWidth(title_, role) + (symbol_.empty() ? 0 : metrics::symbolSize + symbolGap);
    }

    void paintContent(QPainter& painter, TextRole role, const QColor& ink) const
    {
        const int content = std::min(contentWidth(role), width() - 2 * symbolGap);
        QRect bounds((width() - content) / 2, 0, content, height());
        if (!symbol_.empty()) {
            paintSymbol(painter, symbol_, QRect(bounds.x(), 0, metrics::symbolSize, height()), ink);
            bounds.setLeft(bounds.left() + metrics::symbolSize + symbolGap);
        }
        paintText(painter, bounds, title_, role, ink);
    }

    void paintFeedback(QPainter& painter) const
    {
        if (isDown())
            paintBox(painter, rect(), color(Surface::pressed));
        else if (underMouse() && isEnabled())
            paintBox(painter, rect(), color(Surface::hover));
        if (showsKeyboardFocus(*this))
            paintFocusRing(painter, rect());
    }

private:
    std::string symbol_;
    std::string title_;
};

/// A title in a box.
class PushButton : public Button {
public:
    PushButton(LiveText symbol, LiveText title, ButtonRole role, bool isSmall = false)
        : Button(std::move(symbol), std::move(title)), role_(role), isSmall_(isSmall)
    {
    }

    QSize sizeHint() const override
    {
        if (isSmall_)
            return {contentWidth(textRole()) + smallButtonPadding, 20};
        return {std::max(contentWidth(textRole()) + 24, 72), metrics::controlHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool isFilled = isEnabled() && (role_ == ButtonRole::primary || isChecked());
        if (isFilled)
            paintBox(painter, rect(), color(Tone::accent));
        else if (isEnabled())
            paintBox(painter, rect(), color(Surface::control), color(Surface::outline));
        else
            paintBox(painter, rect(), color(Surface::hover), color(Surface::separator));
        paintFeedback(painter);
        if (isFilled && showsKeyboardFocus(*this))
            paintBox(painter, rect().adjusted(2, 2, -2, -2), Qt::transparent, color(Tone::onAccent), 1, 4);
        const Tone tone = isFilled ? Tone::onAccent : role_ == ButtonRole::destructive ? Tone::error : Tone::primary;
        paintContent(painter, textRole(), colorFor(*this, tone));
    }

private:
    TextRole textRole() const { return isSmall_ ? TextRole::caption : TextRole::body; }

    ButtonRole role_;
    bool isSmall_;
};

/// A symbol without a box, and optionally its title.
class FlatButton : public Button {
public:
    enum class Look { symbol, titled, arrow };

    FlatButton(LiveText symbol, LiveText title, Look look) : Button(std::move(symbol), title), look_(look)
    {
        follow(this, std::move(title), [this](const std::string& text) { showAsToolTip(text); });
    }

    QSize sizeHint() const override
    {
        const int width = look_ == Look::titled  ? contentWidth(TextRole::body) + 16
                          : look_ == Look::arrow ? 18
                                                 : symbolWidth;
        return {width, metrics::controlHeight};
    }

    /// A titled button short of room shows its symbol alone, and its title as its tooltip.
    QSize minimumSizeHint() const override
    {
        return look_ == Look::titled ? QSize(symbolWidth, metrics::controlHeight) : sizeHint();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintFeedback(painter);
        const QColor ink = colorFor(*this, Tone::primary);
        if (look_ == Look::titled && !isCollapsed())
            return paintContent(painter, TextRole::body, ink);
        const int side = look_ == Look::arrow ? 10 : metrics::symbolSize;
        paintSymbol(painter, symbol(), QRect((width() - side) / 2, 0, side, height()), ink);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        Button::resizeEvent(event);
        if (look_ == Look::titled)
            showAsToolTip(title_);
    }

private:
    static constexpr int symbolWidth = 28;

    bool isCollapsed() const { return look_ == Look::titled && width() < sizeHint().width(); }

    /// Leaves a tooltip alone that was given by `help`. A button that shows its title needs none.
    void showAsToolTip(const std::string& text)
    {
        title_ = text;
        const bool isOwn = toolTip() == ownToolTip_;
        ownToolTip_ = look_ != Look::titled || isCollapsed() ? plainToolTip(text) : QString();
        if (isOwn)
            setToolTip(ownToolTip_);
    }

    Look look_;
    std::string title_;
    QString ownToolTip_;
};

/// A symbol over a title, in a box that lights up.
class TileButton : public Button {
public:
    TileButton(const std::string& symbol, const std::string& title) : Button(symbol, title)
    {
        if (!title.empty())
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return title().empty() ? QSize(36, 36) : QSize(48, 50); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintSelectableBox(painter, rect(), Surface::content, isChecked());
        paintFeedback(painter);
        const QColor ink = colorFor(*this, isChecked() ? Tone::accent : Tone::primary);
        if (title().empty())
            return paintSymbol(painter, symbol(), rect().adjusted(10, 10, -10, -10), ink);
        paintSymbol(painter, symbol(), QRect(0, 8, width(), 18), ink);
        paintText(painter, QRect(3, 30, width() - 6, 14), title(), TextRole::caption2, ink, Qt::AlignHCenter);
    }
};

}  // namespace

View button(LiveText title, Callback action, ButtonRole role)
{
    return (new PushButton({}, std::move(title), role))->performing(std::move(action));
}

View button(const std::string& symbol, LiveText title, Callback action, ButtonRole role)
{
    return (new PushButton(symbol, std::move(title), role))->performing(std::move(action));
}

View smallButton(LiveText title, Callback action)
{
    return (new PushButton({}, std::move(title), ButtonRole::normal, true))->performing(std::move(action));
}

int smallButtonWidth(std::string_view title)
{
    return textWidth(title, TextRole::caption) + smallButtonPadding;
}

View toggleButton(LiveText title, Binding<bool> isOn)
{
    auto* button = new PushButton({}, std::move(title), ButtonRole::normal);
    button->checkIf([isOn] { return isOn.get(); });
    return button->performing([isOn = std::move(isOn)] { isOn.set(!isOn.get()); });
}

View iconButton(LiveText symbol, LiveText title, Callback action)
{
    return (new FlatButton(std::move(symbol), std::move(title), FlatButton::Look::symbol))
        ->performing(std::move(action));
}

View menuButton(LiveText symbol, LiveText title, MenuContent content)
{
    return (new FlatButton(std::move(symbol), std::move(title), FlatButton::Look::symbol))->opening(std::move(content));
}

View toolbarButton(LiveText symbol, LiveText title, Callback action, MenuContent menu)
{
    const View main =
        (new FlatButton(std::move(symbol), title, FlatButton::Look::titled))->performing(std::move(action));
    if (!menu)
        return main;
    auto* arrow = new FlatButton(
        "chevron.down", [title = std::move(title)] { return title() + " Options"; }, FlatButton::Look::arrow);
    return row({main, arrow->opening(std::move(menu))}, {.spacing = 0});
}

View tileButton(const std::string& symbol, const std::string& title, Condition isSelected, Callback action)
{
    auto* button = new TileButton(symbol, title);
    button->checkIf(std::move(isSelected));
    return button->performing(std::move(action));
}

}  // namespace vxm::ui
