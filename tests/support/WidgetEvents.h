#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/SectionedView.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QDialog;
class QMenu;

/// Drives widgets with mouse and key events, and finds them by what a user sees. Using these installs the theme.
/// A name is a widget's accessible name: a button's title, a form row's label, a search field's title.
namespace vxm::test {

/// Refreshes, shows and activates the window.
void showWindow(QWidget& window, QSize size = {});
/// Delivers the events, layouts and deletions that are waiting.
void flushEvents();
/// Runs the event loop until the condition holds; false if it never does.
bool waitUntil(const std::function<bool()>& condition);
/// Runs the event loop until the window manager has shown the window; false if it never does.
bool waitUntilExposed(QWidget& window);
/// Resizes a shown window and waits until the window manager has answered with that size. The window takes a size
/// at once and the window manager answers in its own time, so a late answer to an earlier resize would put the
/// window back to that size for a while.
void resizeWindow(QWidget& window, QSize size);

/// The visible widget of that name below `root`, or null.
QWidget* findNamed(QWidget& root, const std::string& name);
/// As `findNamed`, but throws when there is none, which fails the test.
QWidget& named(QWidget& root, const std::string& name);
/// The texts of the visible labels, in the order of the widget tree.
std::vector<std::string> visibleTexts(QWidget& root);

/// The first visible widget of a class.
template <class Widget>
Widget* findVisible(QWidget& root)
{
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void click(QWidget& widget, std::optional<QPoint> position = {});
void click(QWidget& root, const std::string& name);
/// Presses at `from`, makes one move, and releases at `to`.
void drag(QWidget& widget, QPoint from, QPoint to);
void pressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Focuses the field and types over all its text, without pressing Return.
void typeText(QWidget& field, const std::string& text);
/// Chooses by title in a picker or a segmented control.
void choose(QWidget& picker, const std::string& title);

void clickItem(ui::SectionedView& view, ui::ItemIndex index);
void doubleClickItem(ui::SectionedView& view, ui::ItemIndex index);
/// Opens the item's context menu; null when it has none.
QMenu* openContextMenu(ui::SectionedView& view, ui::ItemIndex index);
/// The menu that is open, as after a click on a menu button, or null.
QMenu* openMenu();
std::vector<std::string> menuTitles(QMenu& menu);
std::vector<std::string> enabledMenuTitles(QMenu& menu);
void chooseMenuItem(QMenu& menu, const std::string& title);

/// The topmost open sheet or alert of the window, or null.
QDialog* openDialog(QWidget& window);
/// Presses a button of the topmost alert and gives its "title: message"; empty when no alert is open.
std::string answerAlert(QWidget& window, const std::string& button = "OK");

}  // namespace vxm::test
