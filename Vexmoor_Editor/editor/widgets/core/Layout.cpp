#include "Vexmoor_Editor/editor/widgets/core/Layout.h"

#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>

namespace vxm::ui {
namespace {

constexpr int toolbarHeight = 44;

/// An area of one colour.
class Fill : public QWidget {
public:
    explicit Fill(Surface kind) : kind_(kind) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color(kind_)); }

private:
    Surface kind_;
};

/// A header over content. Short of room for both, the content gives way, down to what it must keep to show all it
/// holds, and the header stays whole.
class HeaderOverContent : public QWidget {
public:
    HeaderOverContent(QWidget* header, QWidget* content, const QAbstractScrollArea& area)
        : header_(header), content_(content), area_(area), contentMinimum_(content->minimumSize())
    {
        // The content's least size is this widget's to keep while it has the room, since a widget cannot be made
        // smaller than its own.
        content_->setMinimumSize(0, 0);
        header_->setParent(this);
        content_->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        onRefresh(this, [this] { layOut(); });
    }

    /// What the layout around should keep for the two.
    QSize wholeMinimum() const
    {
        return stacked(header_->minimumSizeHint(), content_->minimumSizeHint().expandedTo(contentMinimum_));
    }
    /// Below this the header, or what the content keeps, would be crushed, so the scroll area around scrolls instead.
    QSize minimumSizeHint() const override
    {
        const int header = headerHeight(width());
        return {wholeMinimum().width(), header + keptHeight(header)};
    }
    QSize sizeHint() const override { return stacked(header_->sizeHint(), content_->sizeHint()); }

protected:
    bool event(QEvent* event) override
    {
        // Content laid out whole is as tall as its width makes it.
        const bool isNewWidth = event->type() == QEvent::Resize && std::exchange(laidOutWidth_, width()) != width();
        if (event->type() == QEvent::LayoutRequest || (isNewWidth && isLaidOutWhole_))
            updateGeometry();
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            layOut();
        return QWidget::event(event);
    }

private:
    static QSize stacked(QSize top, QSize bottom)
    {
        top = top.expandedTo({0, 0});
        bottom = bottom.expandedTo({0, 0});
        return {std::max(top.width(), bottom.width()), top.height() + bottom.height()};
    }

    /// Lines of text in the header may wrap at this width.
    int headerHeight(int width) const
    {
        const int least = std::max(header_->minimumSizeHint().height(), 0);
        return header_->hasHeightForWidth() ? std::max(least, header_->heightForWidth(width)) : least;
    }

    /// What the content keeps of its height, below which some of it could not be brought into sight.
    int unscrolledHeight() const
    {
        if (const auto* unscrolled = dynamic_cast<const UnscrolledContent*>(content_))
            return std::max(unscrolled->unscrolledHeight(), 0);
        // Content that scrolls by itself shows all of it through a view of its least size, and none through nothing.
        if (qobject_cast<const QAbstractScrollArea*>(content_))
            return std::max(content_->minimumSizeHint().height(), 0);
        return 0;
    }

    /// What the content keeps under a header of this height: what it cannot give up, or, when the room around is
    /// shorter than that and the header together, all of it, if it can be laid out whole.
    int keptHeight(int header) const
    {
        const int kept = unscrolledHeight();
        const auto* unscrolled = dynamic_cast<const UnscrolledContent*>(content_);
        const std::optional<int> whole = unscrolled && area_.maximumViewportSize().height() < header + kept
                                             ? unscrolled->wholeHeight(width())
                                             : std::nullopt;
        isLaidOutWhole_ = whole.has_value();
        return std::max(kept, whole.value_or(0));
    }

    void layOut()
    {
        const int headerHeight = std::min(height(), this->headerHeight(width()));
        header_->setGeometry(0, 0, width(), headerHeight);
        content_->setGeometry(0, headerHeight, width(), height() - headerHeight);
    }

    QWidget* header_;
    QWidget* content_;
    const QAbstractScrollArea& area_;
    QSize contentMinimum_;
    int laidOutWidth_ = -1;
    mutable bool isLaidOutWhole_ = false;
};

/// Holds a header over content; shorter than the header alone, it scrolls the two as one.
class HeaderOverContentArea : public QScrollArea {
public:
    HeaderOverContentArea(QWidget* header, QWidget* content) : stack_(new HeaderOverContent(header, content, *this))
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(stack_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize minimumSizeHint() const override { return stack_->wholeMinimum(); }
    QSize sizeHint() const override { return stack_->sizeHint(); }

private:
    HeaderOverContent* stack_;
};

/// Scrolls the line it watches into view as it appears.
class ScrollIntoViewWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A line shown with a window that opens stays where the window's content puts it.
        auto* line = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ShowToParent && line->parentWidget() && line->parentWidget()->isVisible())
            QMetaObject::invokeMethod(
                this, [line = QPointer(line)] { scrollIntoView(line); }, Qt::QueuedConnection);
        return false;
    }
};

/// Gives its holder the focus when a press reaches it that no control below has taken.
class FocusOnBareClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* holder = static_cast<QWidget*>(watched);
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A widget that the press gave the focus, or that had it, keeps it, though it left the press to its holder.
        for (QWidget* widget = holder->childAt(position); widget && widget != holder; widget = widget->parentWidget()) {
            if (widget->hasFocus())
                return false;
        }
        if (!holder->hasFocus())
            holder->setFocus(Qt::MouseFocusReason);
        return false;
    }
};

View stack(QBoxLayout::Direction direction, const std::vector<View>& children, const StackStyle& style)
{
    const bool isRow = direction == QBoxLayout::LeftToRight;
    const Qt::Alignment start = isRow ? Qt::AlignTop : Qt::AlignLeft;
    auto* widget = new QWidget;
    auto* layout = new QBoxLayout(direction, widget);
    layout->setSpacing(style.spacing);
    layout->setContentsMargins(style.margins);
    for (QWidget* child : children) {
        if (child)
            layout->addWidget(child, 0, style.alignsToStart ? start : Qt::Alignment());
        else
            layout->addStretch();
    }
    return widget;
}

}  // namespace

View row(const std::vector<View>& children, StackStyle style)
{
    return stack(QBoxLayout::LeftToRight, children, style);
}

View column(const std::vector<View>& children, StackStyle style)
{
    return stack(QBoxLayout::TopToBottom, children, style);
}

View grid(int columns, const std::vector<View>& children, StackStyle style)
{
    auto* widget = new QWidget;
    auto* layout = new QGridLayout(widget);
    layout->setSpacing(style.spacing);
    layout->setContentsMargins(style.margins);
    for (int index = 0; index < columns; ++index)
        layout->setColumnStretch(index, 1);
    for (int index = 0; QWidget * child : children) {
        if (child)
            layout->addWidget(child, index / columns, index % columns);
        ++index;
    }
    return widget;
}

View centered(View content)
{
    return row({spacer(), content, spacer()}, {.spacing = 0});
}

View divider()
{
    return View(new Fill(Surface::separator)).height(1);
}

View verticalDivider()
{
    return View(new Fill(Surface::separator)).width(1);
}

View scrolling(View content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

void scrollIntoView(QWidget* widget, std::optional<QRect> part)
{
    if (!widget || !widget->isVisible())
        return;
    // A line that wraps gets its height in a later round of layout.
    const int height = widget->hasHeightForWidth() ? std::max(widget->height(), widget->heightForWidth(widget->width()))
                                                   : widget->height();
    const QRect shown = part.value_or(QRect(0, 0, widget->width(), height));
    layOutAround(widget);
    // From the innermost area out, each going by where the ones inside have put the widget.
    for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(holder);
        QWidget* content = area ? area->widget() : nullptr;
        if (!content || !content->isAncestorOf(widget))
            continue;
        if (content->layout())
            content->layout()->activate();
        const QRect place = shown.translated(widget->mapTo(content, QPoint()));
        area->ensureVisible(place.center().x(), place.center().y(), 0, place.height() / 2 + metrics::spacing);
    }
}

void layOutAround(QWidget* widget)
{
    // From the inside out, since each widget that takes its new size asks the one around it for room.
    for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget())
        QCoreApplication::sendPostedEvents(holder, QEvent::LayoutRequest);
}

void scrollIntoViewWhenShown(QWidget* line)
{
    line->installEventFilter(new ScrollIntoViewWhenShown(line));
}

View footnoted(View list, View note)
{
    return column({list.grow(), divider(), column({note}, {.margins = inset(16, 8)})}, {.spacing = 0});
}

View surface(Surface kind, View content)
{
    auto* fill = new Fill(kind);
    setContent(fill, content);
    return fill;
}

View toolbar(const std::vector<View>& leading, const std::vector<View>& center, const std::vector<View>& trailing)
{
    constexpr StackStyle group{.spacing = 4};
    const View before = row({row(leading, group), spacer()}, {.spacing = 0}).grow();
    const View after = row({spacer(), row(trailing, group)}, {.spacing = 0}).grow();
    const View bar = row({before, row(center, group), after}, {.margins = inset(10, 0)}).height(toolbarHeight);
    return surface(Surface::window, column({bar, divider()}, {.spacing = 0})).height(toolbarHeight + 1);
}

View headerOverContent(View header, View content)
{
    return new HeaderOverContentArea(header, content);
}

void takeFocusOnBareClicks(QWidget* holder)
{
    // A holder that took the focus on a click would take it from every control that does not, since a click looks
    // up through the widgets under the pointer for one that takes the focus so.
    holder->setFocusPolicy(Qt::NoFocus);
    holder->installEventFilter(new FocusOnBareClicks(holder));
}

void keepInTabOrder(QWidget* holder)
{
    // Qt orders only widgets that take the focus.
    std::vector<QWidget*> ordered;
    std::vector<QWidget*> passive;
    for (QWidget* child : holder->findChildren<QWidget*>()) {
        if (child->window() != holder->window())
            continue;
        if (child->focusPolicy() & Qt::TabFocus)
            ordered.push_back(child);
        else if (child->focusPolicy() == Qt::NoFocus && !child->focusProxy())
            passive.push_back(child);
    }
    // Each move looks back from the moved widget for one that takes the focus, past every widget that does not. The
    // widgets left behind by earlier moves would make that walk, and so the whole order, grow with the square of the
    // rows; while they all take the focus for a moment, each look ends at once.
    const Qt::FocusPolicy policy = holder->focusPolicy();
    holder->setFocusPolicy(Qt::TabFocus);
    for (QWidget* widget : passive)
        widget->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = holder;
    for (QWidget* child : ordered)
        QWidget::setTabOrder(std::exchange(previous, child), child);
    for (QWidget* widget : passive)
        widget->setFocusPolicy(Qt::NoFocus);
    holder->setFocusPolicy(policy);
}

void setContent(QWidget* host, View content)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins({});
    layout->addWidget(content);
}

FrameMargins frameMargins(const QWidget* window)
{
    if (!window)
        return {};
    const QRect content = window->geometry();
    const QRect frame = window->frameGeometry();
    return {std::max(0, content.top() - frame.top()), std::max(0, frame.bottom() - content.bottom()),
            std::max(0, frame.width() - content.width()), std::max(0, content.left() - frame.left())};
}

FrameMargins expectedFrameMargins(const QWidget& window)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (window.isVisible()) {
        if (const FrameMargins own = frameMargins(&window); !own.isNone())
            return own;
    }
    // A window that the window manager has not framed yet will get the frame that it gives the others.
    const auto framed = [&window](const QWidget* other) {
        return other && other != &window && other->isVisible() && other->windowType() == Qt::Window &&
               !frameMargins(other).isNone();
    };
    if (const QWidget* active = QApplication::activeWindow(); framed(active))
        return frameMargins(active);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (framed(other))
            return frameMargins(other);
    }
    return {};
}

QSize roomOnScreen(const QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - expectedFrameMargins(window).size();
}

namespace {

/// Where the frame's top left corner goes: the frame centred on the available area, its top left corner in sight.
QPoint centredFramePlace(QSize frameSize)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame({}, frameSize);
    frame.moveCenter(available.center());
    return {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())};
}

/// Where the content goes for its frame to be centred.
QPoint centredContentPlace(QSize size, const FrameMargins& margins)
{
    return centredFramePlace(size + margins.size()) + QPoint(margins.left, margins.above);
}

constexpr const char* fittingName = "framed-fitting";

/// The second step of `showFitted`, from the window's first exposure until the window manager has put it in place.
/// The window is placed by its content, whose position means the same to every window manager: a frame's position
/// is read by each in its own way, and by some as the content's.
class FramedFitting final : public QObject {
public:
    FramedFitting(QWidget& window, std::function<void()> fit) : QObject(&window), window_(window), fit_(std::move(fit))
    {
        setObjectName(fittingName);
        window.windowHandle()->installEventFilter(this);
        if (window.windowHandle()->isExposed())
            fitAndPlace();
    }

private:
    /// Enough for a window manager that moves a window once more of its own accord; one that keeps moving it is
    /// left to do so.
    static constexpr int mostPlacements = 4;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!isFitted_ && event->type() == QEvent::Expose && window_.windowHandle()->isExposed())
            fitAndPlace();
        else if (isFitted_ && event->type() == QEvent::Move)
            // The widget learns its new position after its native window.
            QMetaObject::invokeMethod(this, &FramedFitting::placeUnlessInPlace, Qt::QueuedConnection);
        return false;
    }

    void fitAndPlace()
    {
        isFitted_ = true;
        if (fit_)
            fit_();
        placeUnlessInPlace();
    }

    void placeUnlessInPlace()
    {
        if (objectName().isEmpty())
            return;
        // The window manager may expose a window before it tells its frame.
        const QPoint place = centredContentPlace(window_.size(), expectedFrameMargins(window_));
        if (window_.geometry().topLeft() == place || placements_ == mostPlacements)
            return finish();
        ++placements_;
        window_.setGeometry({place, window_.size()});
    }

    void finish()
    {
        window_.windowHandle()->removeEventFilter(this);
        setObjectName({});
        deleteLater();
    }

    QWidget& window_;
    std::function<void()> fit_;
    bool isFitted_ = false;
    int placements_ = 0;
};

}  // namespace

void showFitted(QWidget& window, std::function<void()> fit)
{
    if (QGuiApplication::primaryScreen()) {
        // By its content: a window not created yet has no frame of its own to go by.
        window.setGeometry({centredContentPlace(window.size(), expectedFrameMargins(window)), window.size()});
    }
    window.show();
    if (QGuiApplication::primaryScreen())
        new FramedFitting(window, std::move(fit));
}

bool isBeingFitted(const QWidget& window)
{
    return window.findChild<QObject*>(fittingName, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace vxm::ui
