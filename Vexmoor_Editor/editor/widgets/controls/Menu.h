#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Options.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QKeySequence>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace vxm::ui {

/// Chainable modifiers of one item of a menu.
class MenuItem {
public:
    MenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    MenuItem symbol(const std::string& name) const;
    MenuItem enabledIf(Condition condition) const;
    MenuItem checkedIf(Condition condition) const;
    /// Adds a shortcut; the first is the one shown. Shortcuts work in menus of a menu bar.
    MenuItem shortcut(const QKeySequence& keys) const;
    QAction* action() const { return action_; }

private:
    QMenu* menu_;
    QAction* action_;
};

class Menu;
/// Fills a menu each time it opens.
using MenuContent = std::function<void(Menu&)>;

/// Adds items with plain-text titles to a menu; their actions run through `perform`.
class Menu {
public:
    explicit Menu(QMenu* menu) : menu_(menu) {}

    /// Undo, Cut, Paste and the like act on the text being typed, and so have to `leave` it.
    MenuItem item(LiveText title, Callback action, PendingEdit pendingEdit = PendingEdit::commitFirst);
    MenuItem toggle(LiveText title, Binding<bool> isOn);
    /// One item for each choice there is now, the current one marked.
    void choices(const Options& options);
    void separator();
    /// An action that something else owns, such as a window that answers its shortcut itself.
    void add(QAction* action);
    Menu submenu(const std::string& title);
    MenuItem submenu(const std::string& title, MenuContent content);

private:
    QMenu* menu_;
};

/// A lasting menu, whose items follow the state at each refresh of the window.
Menu addMenu(QMenuBar* bar, const std::string& title);

/// Opens a menu and returns at once. Gives the menu, which deletes itself, or null when it has no items.
QMenu* showMenu(QWidget* origin, const QPoint& globalPosition, const MenuContent& content);

}  // namespace vxm::ui
