#include "Vexmoor_Editor/editor/widgets/collections/RenameField.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/FieldBox.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace vxm::ui {

RenameField::RenameField(RowList& list) : QWidget(list.viewport()), list_(list), field_(new QLineEdit)
{
    field_->setFrame(false);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (rename_)
            rename_->text.set(fromQString(text));
    });
    const View prefix = label([this] { return rename_->prefix; }, TextRole::body, Tone::secondary);
    const View suffix = label([this] { return rename_->suffix; }, TextRole::body, Tone::secondary);
    setContent(this, fieldBox(row({prefix, field_, suffix}, {.spacing = 0, .margins = inset(6, 0)}), field_));
    hide();
}

void RenameField::follow(std::optional<RowRename> rename)
{
    const bool wasRenaming = std::exchange(rename_, std::move(rename)).has_value();
    if (!rename_) {
        if (wasRenaming && window()->focusWidget() == field_)
            list_.setFocus();
        hide();
        return;
    }
    field_->setAccessibleName(toQString(rename_->fieldTitle));
    field_->setPlaceholderText(toQString(rename_->fieldTitle));
    const QString text = toQString(rename_->text.get());
    if (!wasRenaming || text != field_->text()) {
        field_->setText(text);
        show();
        field_->setFocus();
        field_->selectAll();
    }
}

bool RenameField::eventFilter(QObject*, QEvent* event)
{
    if (!rename_)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // A menu, an alert or another window only borrows the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commit();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: commit(); return true;
    case Qt::Key_Escape: perform(this, rename_->cancel); return true;
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

void RenameField::commit()
{
    if (isCommitting_ || !rename_)
        return;
    const QScopedValueRollback committing(isCommitting_, true);
    perform(this, rename_->commit);
    // Later, because the focus may be on its way to another widget right now.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (rename_)
                field_->setFocus();
        },
        Qt::QueuedConnection);
}

}  // namespace vxm::ui
