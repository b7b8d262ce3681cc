#include "Vexmoor_Editor/editor/widgets/controls/TerminalTextEditor.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/FieldBox.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace vxm::ui {
namespace {

constexpr int textInset = 4;

}  // namespace

TerminalTextEditor::TerminalTextEditor(Binding<std::string> text) : text_(std::move(text))
{
    setFrameShape(QFrame::NoFrame);
    setFont(ui::font(TextRole::monospaced));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(textInset);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { writeText(); });
    onRefresh(this, [this] { refresh(); });
}

void TerminalTextEditor::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && event->modifiers().testFlag(Qt::ControlModifier)) {
        // Left to the sheet, which confirms.
        event->ignore();
    } else if (isReturn) {
        // With Shift, Qt would insert a line separator instead.
        insertPlainText("\n");
        ensureCursorVisible();
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

std::string TerminalTextEditor::enteredText() const
{
    // toPlainText() would turn no-break spaces into spaces.
    return fromQString(document()->toRawText().replace(QChar::ParagraphSeparator, '\n'));
}

void TerminalTextEditor::writeText()
{
    const std::string entered = enteredText();
    if (isRefreshing_ || entered == agreedText_)
        return;
    agreedText_ = entered;
    perform(this, [text = text_, entered] { text.set(entered); });
}

void TerminalTextEditor::refresh()
{
    const std::string bound = text_.get();
    if (std::exchange(agreedText_, bound) == bound)
        return;
    const QScopedValueRollback refreshing(isRefreshing_, true);
    const int start = textCursor().selectionStart();
    const int end = textCursor().selectionEnd();
    setPlainText(toQString(bound));

    const int length = document()->characterCount() - 1;
    QTextCursor cursor(document());
    cursor.setPosition(std::min(start, length));
    cursor.setPosition(std::min(end, length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

View textBox(Binding<std::string> text, const std::string& prefix)
{
    auto* editor = new TerminalTextEditor(std::move(text));
    const View box = fieldBox(row({View(editor).grow()}, {.margins = inset(textInset)}), editor).grow();
    if (prefix.empty())
        return box;
    // Level with the first line of the text, which lies within the box's inset and the document's margin.
    const View fixed = label(prefix, TextRole::monospacedEmphasis);
    return row({column({fixed, spacer()}, {.margins = {0, 2 * textInset, 0, 0}}), box}, {.spacing = metrics::spacing})
        .grow();
}

}  // namespace vxm::ui
