#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <QKeySequence>
#include <QPointer>
#include <QWidget>

namespace vxm {

/// Sends the Edit menu's commands where they belong: to the trigger draft, the focused text or the document.
class EditCommands : public QObject {
public:
    static constexpr QKeyCombination undoKeys = Qt::CTRL | Qt::Key_Z;
    static constexpr QKeyCombination redoKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;

    EditCommands(QWidget* window, Workspace& workspace);

    /// The window's widget that has the focus, or had it before a menu did.
    QWidget* focusedWidget() const { return focused_; }
    bool isEditingText() const;

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusDidMove(QWidget* focused);

    QWidget* window_;
    Workspace& workspace_;
    QPointer<QWidget> focused_;
};

}  // namespace vxm
