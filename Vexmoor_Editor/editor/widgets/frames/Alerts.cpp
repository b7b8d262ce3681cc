#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/Buttons.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>

#include <ranges>

namespace vxm::ui {
namespace {

using Role = AlertButton::Role;

View alertSymbol(AlertKind kind)
{
    constexpr int side = 32;
    if (kind == AlertKind::warning)
        return symbolView("exclamationmark.triangle.fill", Tone::warning, side);
    return symbolView(kind == AlertKind::question ? "questionmark.circle.fill" : "info.circle.fill", Tone::accent,
                      side);
}

/// A symbol, a title and a message over a row of buttons.
class AlertDialog : public QDialog {
public:
    AlertDialog(QWidget* origin, Alert alert) : QDialog(hostWindow(origin)), origin_(origin), alert_(std::move(alert))
    {
        setObjectName("alert");
        setWindowTitle(toQString(alert_.title));
        setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
        // The dialog holds the focus itself, so that no button takes a stray Space.
        setFocusPolicy(Qt::ClickFocus);
        setFocus();

        const View message =
            paragraph([this] { return alert_.message; }).visibleIf([this] { return !alert_.message.empty(); });
        texts_ = column({paragraph(alert_.title, TextRole::headline), message, spacer()}, {.spacing = 6});
        scroller_ = scrolling(texts_);
        const View body = row({column({alertSymbol(alert_.kind), spacer()}), scroller_}, {.spacing = metrics::margin});
        setContent(this, column({body, makeButtons()}, {.spacing = 20, .margins = inset(20)}));
        fit();
    }

    bool isErrorTitled(const std::string& title) const { return alert_.title == title && alert_.buttons.size() == 1; }

    void replace(const std::string& message, Callback closed)
    {
        alert_.message = message;
        if (closed)
            alert_.buttons.front().action = std::move(closed);
        fit();
    }

    void reject() override { answer(find(Role::cancel)); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QDialog::keyPressEvent(event);
        else if (defaultButton() && !event->isAutoRepeat())
            answer(defaultButton());
    }

private:
    static constexpr int textWidth = 340;

    const AlertButton* find(Role role) const
    {
        const auto found = std::ranges::find(alert_.buttons, role, &AlertButton::role);
        return found == alert_.buttons.end() ? nullptr : &*found;
    }

    const AlertButton* defaultButton() const { return find(Role::normal) ? find(Role::normal) : find(Role::cancel); }

    View makeButtons()
    {
        std::vector<View> buttons{spacer()};
        for (const AlertButton& choice : alert_.buttons | std::views::reverse) {
            const bool isPrimary =
                &choice == defaultButton() && (choice.role == Role::normal || alert_.buttons.size() == 1);
            const ButtonRole role = isPrimary                          ? ButtonRole::primary
                                    : choice.role == Role::destructive ? ButtonRole::destructive
                                                                       : ButtonRole::normal;
            const View view = button(
                choice.title, [this, &choice] { answer(&choice); }, role);
            view->setMaximumWidth(textWidth);
            buttons.push_back(view);
        }
        return row(buttons);
    }

    /// Wide enough for the whole title in the window manager's title bar, as far as the screen allows; a message
    /// taller than the screen scrolls.
    void fit()
    {
        refresh(this);
        const QRect area = screen()->availableGeometry();
        const auto textHeight = [&](int width) {
            return std::max(std::min(texts_->heightForWidth(width), area.height() / 2), 32);
        };
        const int narrowHeight = textHeight(textWidth);
        scroller_->setMinimumWidth(textWidth);
        scroller_->setFixedHeight(narrowHeight);
        layout()->activate();
        const QSize narrowest = layout()->totalMinimumSize();
        // A wider alert gives its message the width that the title needs.
        const int width = std::clamp(titleBarWidth(), narrowest.width(), std::max(narrowest.width(), area.width()));
        const int wrapWidth = textWidth + width - narrowest.width();
        const int wideHeight = textHeight(wrapWidth);
        scroller_->setMinimumWidth(wrapWidth);
        scroller_->setFixedHeight(wideHeight);
        setFixedSize(width, narrowest.height() + wideHeight - narrowHeight);
    }

    /// The window manager draws the title in a bold face of its own, beside the window's symbol and its buttons, and
    /// shortens it to fit; it is measured here in the larger of the desktop's title font and the application's.
    int titleBarWidth() const
    {
        QString title = windowTitle();
        if (const QString name = QGuiApplication::applicationDisplayName(); !name.isEmpty() && !title.endsWith(name))
            title += QString::fromUtf8(" — ") + name;
        int width = 0;
        for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
            font.setBold(true);
            const QFontMetrics metrics(font);
            // The symbol and three buttons are each about a line high, with padding at both ends.
            constexpr int decorationLines = 6;
            width = std::max(width, metrics.horizontalAdvance(title) + decorationLines * metrics.height());
        }
        return width;
    }

    void answer(const AlertButton* choice)
    {
        if (std::exchange(isAnswered_, true))
            return;
        QDialog::done(0);
        deleteLater();
        perform(origin_ ? origin_.data() : parentWidget(), choice ? choice->action : alert_.dismissed);
    }

    QPointer<QWidget> origin_;
    Alert alert_;
    QWidget* texts_;
    QWidget* scroller_;
    bool isAnswered_ = false;
};

}  // namespace

QDialog* showAlert(QWidget* origin, Alert alert)
{
    auto* dialog = new AlertDialog(origin, std::move(alert));
    dialog->show();
    return dialog;
}

void showError(QWidget* origin, const std::string& title, const std::string& message, Callback closed)
{
    if (const QWidget* window = hostWindow(origin)) {
        for (QObject* child : window->children()) {
            if (auto* open = dynamic_cast<AlertDialog*>(child); open && open->isVisible() && open->isErrorTitled(title))
                return open->replace(message, std::move(closed));
        }
    }
    showAlert(origin, {title, message, {{"OK", std::move(closed), Role::cancel}}});
}

void askToConfirm(QWidget* origin, const std::string& title, const std::string& message, AlertButton button,
                  Callback cancelled)
{
    const AlertKind kind = button.role == Role::destructive ? AlertKind::warning : AlertKind::question;
    showAlert(origin, {title, message, {std::move(button), {"Cancel", std::move(cancelled), Role::cancel}}, kind});
}

QSize sizeOnScreen(const QWidget* window, QSize wanted)
{
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    // Room for the window manager's frame around it.
    return wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
}

QWidget* hostWindow(QWidget* origin)
{
    QWidget* window = origin ? origin->window() : nullptr;
    while (window && window->parentWidget() && (window->windowType() == Qt::Popup || !window->isVisible()))
        window = window->parentWidget()->window();
    return window;
}

}  // namespace vxm::ui
