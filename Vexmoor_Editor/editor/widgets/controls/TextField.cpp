#include "Vexmoor_Editor/editor/widgets/controls/TextField.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <QKeyEvent>

namespace vxm::ui {

TextField::TextField(Binding<std::string> text, Commit commit) : text_(std::move(text)), commit_(commit)
{
    connect(this, &QLineEdit::textEdited, this, [this] { textWasEdited(); });
    onRefresh(this, [this] { refresh(); });
    if (commit == Commit::whenDone) {
        setPendingEditHandler(this, [this] {
            if (typing_ == Typing::uncommitted)
                finish();
        });
    }
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (commit_ == Commit::whenDone && isReturn)
        finish();
    else if (commit_ == Commit::whenDone && event->key() == Qt::Key_Escape && typing_ != Typing::none)
        showStoredText();
    else
        QLineEdit::keyPressEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu, an alert or another window only borrows the focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        finish();
}

void TextField::textWasEdited()
{
    typing_ = Typing::uncommitted;
    if (commit_ == Commit::continuously) {
        perform(this, [this] {
            text_.set(fromQString(text()));
            storedText_ = text_.get();
        });
    }
}

void TextField::finish()
{
    if (std::exchange(typing_, Typing::none) == Typing::none)
        return;
    if (commit_ == Commit::whenDone && key_() == shownKey_) {
        const bool wasAccepted = perform(this, [this] { text_.set(fromQString(text())); });
        if (!wasAccepted && keepsRefusedText_) {
            typing_ = Typing::refused;
            return;
        }
    }
    showStoredText();
}

void TextField::refresh()
{
    const std::string key = key_();
    const std::string stored = text_.get();
    const bool keyChanged = std::exchange(shownKey_, key) != key;
    const bool textChanged = std::exchange(storedText_, stored) != stored;
    const bool isBeingTypedIn =
        commit_ == Commit::whenDone && typing_ != Typing::none && window()->focusWidget() == this;
    if (keyChanged || (textChanged && !isBeingTypedIn))
        showStoredText();
    if (keyChanged)
        clearFocus();
}

void TextField::showStoredText()
{
    typing_ = Typing::none;
    if (const QString stored = toQString(storedText_); stored != text()) {
        setText(stored);
        if (!hasFocus())
            setCursorPosition(0);
    }
}

TextField* integerField(Binding<std::int64_t> value, Commit commit)
{
    const auto write = [value](const std::string& text) {
        if (const auto number = parseWholeNumber(text))
            value.set(*number);
    };
    return new TextField({[value = std::move(value)] { return wholeNumberText(value.get()); }, write}, commit);
}

TextField* numberField(Binding<double> value, Commit commit, std::optional<int> maximumFractionDigits)
{
    const auto write = [value](const std::string& text) {
        if (const auto number = parseNumber(text))
            value.set(*number);
    };
    return new TextField(
        {[value = std::move(value), maximumFractionDigits] { return numberText(value.get(), maximumFractionDigits); },
         write},
        commit);
}

}  // namespace vxm::ui
