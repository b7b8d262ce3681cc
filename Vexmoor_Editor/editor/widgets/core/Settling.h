#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Binding.h"

class QWidget;

/// How widgets follow state. Widgets never tell each other anything: every control runs its action through
/// `perform`, after which the window settles once, first its `onSettle` handlers, then its `onRefresh` hooks.
namespace vxm::ui {

/// What becomes of text that has been typed into a live field, but not yet committed, when an action runs.
enum class PendingEdit { commitFirst, leave };

/// Runs a user's action, then settles the window that `origin` belongs to (for a sheet, the window under it).
/// An exception that the action throws is shown in an alert, and gives false.
/// Nested calls settle once, at the end of the outermost; so an action should not run an event loop of its own.
bool perform(QWidget* origin, Callback action, PendingEdit pendingEdit = PendingEdit::commitFirst);

/// Settles the window after a change that no user made, such as a background result.
void settle(QWidget* origin);
void settleAllWindows();

/// Runs the refresh hooks of `root` and all below it, parents first, leaving out what is hidden.
/// Whoever makes a window calls this once before showing it; sheets, popovers and menus do so themselves.
void refresh(QWidget* root);

/// Adds a hook that brings `widget` in line with the state. It must not change state.
void onRefresh(QWidget* widget, Callback hook);

/// Adds a handler that runs, even while `widget` is hidden, before each refresh of its window. It may change state.
void onSettle(QWidget* widget, Callback handler);

/// Shows `widget` only while the condition holds. While it does not, nothing inside the widget is evaluated.
void setVisibleIf(QWidget* widget, Condition condition);

/// Keeps the hooks of a hidden widget running, as a closed menu with shortcuts needs.
void refreshWhileHidden(QWidget* widget);

/// Titles the alert for errors thrown by actions of `widget` and of all below it.
void setErrorTitle(QWidget* widget, std::string title);

/// Registers how a field commits the text that has been typed into it since its last commit.
void setPendingEditHandler(QWidget* field, Callback commit);

/// Commits the typed text of the focused field in the window of `widget`.
void commitPendingEdit(QWidget* widget);

/// Hands a constant to `apply` at once, and a function's result at each refresh.
template <class T, class Apply>
void follow(QWidget* widget, Live<T> value, Apply apply)
{
    if (value.isConstant())
        apply(value());
    else
        onRefresh(widget, [value = std::move(value), apply = std::move(apply)] { apply(value()); });
}

}  // namespace vxm::ui
