#include "Vexmoor_Editor/editor/shell/window/EditCommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace vxm {
namespace {

/// Runs `command` on the widget if it is a text editor of either kind; false if it is not.
template <class Command>
bool sendToText(QWidget* widget, Command command)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        command(*field);
    else if (auto* editor = qobject_cast<QPlainTextEdit*>(widget))
        command(*editor);
    else
        return false;
    return true;
}

const QLineEdit& historyOf(const QLineEdit& field)
{
    return field;
}

const QTextDocument& historyOf(const QPlainTextEdit& editor)
{
    return *editor.document();
}

}  // namespace

EditCommands::EditCommands(QWidget* window, Workspace& workspace) : window_(window), workspace_(workspace)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { focusDidMove(focused); });
}

void EditCommands::focusDidMove(QWidget* focused)
{
    if (!focused || focused->window() != window_ || qobject_cast<QMenuBar*>(focused))
        return;
    if (focused_)
        focused_->removeEventFilter(this);
    focused_ = focused;
    if (isEditingText())
        focused->installEventFilter(this);
}

bool EditCommands::eventFilter(QObject*, QEvent* event)
{
    // A text editor would keep these keys to itself, even with a draft open or nothing of its own to undo.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    if (keys != undoKeys && keys != redoKeys)
        return false;
    event->ignore();
    return true;
}

bool EditCommands::isEditingText() const
{
    return sendToText(focused_, [](auto&) {});
}

void EditCommands::undo()
{
    bool textCanUndo = false;
    sendToText(focused_, [&](auto& text) { textCanUndo = historyOf(text).isUndoAvailable(); });
    if (workspace_.triggerWorkspace.draft())
        workspace_.triggerWorkspace.undoDraft();
    else if (textCanUndo)
        sendToText(focused_, [](auto& text) { text.undo(); });
    else
        workspace_.history().undo();
}

void EditCommands::redo()
{
    bool textCanRedo = false;
    sendToText(focused_, [&](auto& text) { textCanRedo = historyOf(text).isRedoAvailable(); });
    if (workspace_.triggerWorkspace.draft())
        workspace_.triggerWorkspace.redoDraft();
    else if (textCanRedo)
        sendToText(focused_, [](auto& text) { text.redo(); });
    else
        workspace_.history().redo();
}

void EditCommands::cut()
{
    sendToText(focused_, [](auto& text) { text.cut(); });
}

void EditCommands::copy()
{
    sendToText(focused_, [](auto& text) { text.copy(); });
}

void EditCommands::paste()
{
    sendToText(focused_, [](auto& text) { text.paste(); });
}

void EditCommands::selectAll()
{
    sendToText(focused_, [](auto& text) { text.selectAll(); });
}

}  // namespace vxm
