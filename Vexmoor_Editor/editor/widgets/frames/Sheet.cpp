#include "Vexmoor_Editor/editor/widgets/frames/Sheet.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace vxm::ui {
namespace {

/// A sheet stays inside its window, clear of its edges, unless the window is smaller than this.
constexpr int shortestHeightLimit = 320;
constexpr int clearanceInWindow = 48;

/// The content of a sheet: as tall as it asks to be, but scrolling where a control of fixed height, such as a text
/// box, would otherwise push the buttons below the screen. A form scrolls by itself, so it never makes this scroll.
class SheetContent : public QScrollArea {
public:
    explicit SheetContent(QBoxLayout* layout)
    {
        auto* content = new QWidget;
        content->setLayout(layout);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(content);
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
    QSize minimumSizeHint() const override
    {
        return {widget()->minimumSizeHint().width(), QScrollArea::minimumSizeHint().height()};
    }
    bool hasHeightForWidth() const override { return widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return widget()->heightForWidth(width); }
};

/// The first field for words, or else the first for a number, wherever the sheet's scrolling puts it.
QWidget* fieldToStartIn(const QWidget& sheet)
{
    QWidget* firstNumber = nullptr;
    for (QWidget* child : sheet.findChildren<QWidget*>()) {
        const auto* line = qobject_cast<QLineEdit*>(child);
        const bool takesText = line || qobject_cast<QPlainTextEdit*>(child);
        if (!takesText || !child->isEnabled() || !child->isVisibleTo(&sheet))
            continue;
        if (!line || !line->alignment().testFlag(Qt::AlignRight))
            return child;
        if (!firstNumber)
            firstNumber = child;
    }
    return firstNumber;
}

}  // namespace

Sheet& Sheet::create(QWidget* origin, const Description& description)
{
    return *new Sheet(hostWindow(origin), description);
}

Sheet::Sheet(QWidget* window, const Description& description)
    : QDialog(window), description_(description), content_(new QVBoxLayout)
{
    setWindowTitle(toQString(description.title));
    setWindowModality(Qt::WindowModal);
    setErrorTitle(this, description.errorTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    content_->setContentsMargins({});
    content_->setSpacing(0);
    layout->addWidget(new SheetContent(content_), 1);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void Sheet::heading(LiveText title, LiveText subtitle)
{
    const View detail = paragraph(subtitle, TextRole::subheadline, Tone::secondary);
    const View texts = column({paragraph(std::move(title), TextRole::headline),
                               detail.visibleIf([subtitle = std::move(subtitle)] { return !subtitle().empty(); })},
                              {.spacing = 4, .margins = {metrics::margin, metrics::margin, metrics::margin, 0}});
    content_->addWidget(texts);
}

Form& Sheet::form()
{
    if (!form_) {
        form_ = new Form(Commit::continuously);
        form_->keepScrollBarRoom();
        content_->addWidget(form_, 1);
    }
    return *form_;
}

void Sheet::add(View content)
{
    content_->addWidget(content);
}

View Sheet::addButtons(LiveText title, Callback action)
{
    const View confirm = button(
        std::move(title),
        [this, action = std::move(action)] {
            if (action)
                action();
            accept();
        },
        ButtonRole::primary);
    layout()->addWidget(divider());
    layout()->addWidget(
        row({spacer(), button("Cancel", [this] { reject(); }), confirm}, {.margins = inset(metrics::margin, 12)}));
    confirmButton_ = confirm;
    return confirm;
}

void Sheet::confirm(LiveText title, Problem problem, Callback action)
{
    // The row that shows the problem may be scrolled out of sight.
    const auto found = std::make_shared<std::optional<std::string>>();
    addButtons(std::move(title), std::move(action))
        .enabledIf([found, problem = std::move(problem)] { return !(*found = problem()); })
        .help([found] { return found->value_or(""); });
}

void Sheet::confirmIf(LiveText title, Condition isPossible, Callback action)
{
    addButtons(std::move(title), std::move(action)).enabledIf(std::move(isPossible));
}

void Sheet::confirm(LiveText title, Callback action)
{
    addButtons(std::move(title), std::move(action));
}

void Sheet::onClose(Callback handler)
{
    connect(this, &QDialog::finished, this, [this, handler = std::move(handler)] { perform(this, handler); });
}

void Sheet::present()
{
    refresh(this);
    // A window that was never shown keeps the sizes its layouts measured before the rows were added or shown, until
    // it is shown; the sheet takes its size before that, once.
    for (QWidget* child : findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* stack : findChildren<QLayout*>())
        stack->invalidate();
    resize(fittedWidth(), wantedHeight());
    place();
    show();
}

QWidget* Sheet::owner() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

QRect Sheet::screenArea() const
{
    const QScreen* shown = owner() ? owner()->screen() : screen();
    return shown->availableGeometry();
}

void Sheet::place()
{
    // Over the middle of the window, and inside the screen. A window's position is that of its frame.
    const QRect area = screenArea();
    const FrameMargins frame = frameMargins(owner());
    const QRect over = owner() ? owner()->geometry() : area;
    const int tallest = frame.above + height() + frame.below;
    const int widest = width() + frame.across;
    const int x =
        std::clamp(over.center().x() - widest / 2, area.left(), std::max(area.left(), area.right() + 1 - widest));
    const int y =
        std::clamp(over.center().y() - tallest / 2, area.top(), std::max(area.top(), area.bottom() + 1 - tallest));
    move(x, y);
}

int Sheet::wantedHeight() const
{
    const QLayout& whole = *layout();
    const int width = fittedWidth();
    int height = whole.hasHeightForWidth() ? whole.totalHeightForWidth(width) : whole.totalSizeHint().height();
    if (description_.height > 0)
        height += description_.height -
                  (content_->hasHeightForWidth() ? content_->heightForWidth(width) : content_->sizeHint().height());
    else if (form_)
        height += form_->fullHeight(width) + form_->reservedHeight() - form_->sizeHint().height();
    return std::min(height, heightLimit());
}

int Sheet::fittedWidth() const
{
    const QRect area = screenArea();
    const FrameMargins frame = frameMargins(owner());
    return std::min(description_.width, area.width() - frame.across);
}

int Sheet::heightLimit() const
{
    const QRect area = screenArea();
    int limit = area.height() * 85 / 100;
    if (const QWidget* window = owner())
        limit = std::min(limit, std::max(shortestHeightLimit, window->height() - clearanceInWindow));
    return limit;
}

void Sheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (focusWidget())
        return;
    if (QWidget* first = fieldToStartIn(*this)) {
        first->setFocus(Qt::OtherFocusReason);
        if (auto* field = qobject_cast<QLineEdit*>(first))
            field->selectAll();
        // On a short screen the form scrolls; what is typed must not go into a field out of sight.
        scrollIntoView(first);
    }
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
    else if (confirmButton_ && !event->isAutoRepeat())
        static_cast<QAbstractButton*>(confirmButton_)->click();
}

}  // namespace vxm::ui
