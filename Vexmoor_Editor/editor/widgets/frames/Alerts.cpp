#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/Buttons.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QDialog>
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

    /// A message taller than the screen scrolls.
    void fit()
    {
        refresh(this);
        const int height = std::min(texts_->heightForWidth(textWidth), screen()->availableGeometry().height() / 2);
        scroller_->setMinimumWidth(textWidth);
        scroller_->setFixedHeight(std::max(height, 32));
        layout()->activate();
        setFixedSize(layout()->totalMinimumSize());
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

QWidget* hostWindow(QWidget* origin)
{
    QWidget* window = origin ? origin->window() : nullptr;
    while (window && window->parentWidget() && (window->windowType() == Qt::Popup || !window->isVisible()))
        window = window->parentWidget()->window();
    return window;
}

}  // namespace vxm::ui
