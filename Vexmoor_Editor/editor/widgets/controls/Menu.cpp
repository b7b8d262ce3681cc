#include "Vexmoor_Editor/editor/widgets/controls/Menu.h"

#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace vxm::ui {

MenuItem MenuItem::symbol(const std::string& name) const
{
    action_->setIcon(symbolIcon(name));
    return *this;
}

MenuItem MenuItem::enabledIf(Condition condition) const
{
    follow(menu_, std::move(condition), [action = QPointer(action_)](bool isEnabled) {
        if (action)
            action->setEnabled(isEnabled);
    });
    return *this;
}

MenuItem MenuItem::checkedIf(Condition condition) const
{
    action_->setCheckable(true);
    // Even a constant is set at each refresh, because Qt flips the mark by itself when the item is chosen.
    onRefresh(menu_, [action = QPointer(action_), condition = std::move(condition)] {
        if (action)
            action->setChecked(condition());
    });
    return *this;
}

MenuItem MenuItem::shortcut(const QKeySequence& keys) const
{
    action_->setShortcuts(action_->shortcuts() << keys);
    return *this;
}

MenuItem Menu::item(LiveText title, Callback action, PendingEdit pendingEdit)
{
    QAction* item = menu_->addAction(QString());
    follow(menu_, std::move(title), [item = QPointer(item)](const std::string& text) {
        if (item)
            item->setText(plainTitle(text));
    });
    QObject::connect(item, &QAction::triggered, menu_,
                     [menu = menu_, action = std::move(action), pendingEdit] { perform(menu, action, pendingEdit); });
    return {menu_, item};
}

MenuItem Menu::toggle(LiveText title, Binding<bool> isOn)
{
    const MenuItem added = item(std::move(title), [isOn] { isOn.set(!isOn.get()); });
    return added.checkedIf([isOn = std::move(isOn)] { return isOn.get(); });
}

void Menu::choices(const Options& options)
{
    const auto snapshot = std::make_shared<Options::Snapshot>(options.read());
    for (int index = 0; const Options::Item& choice : *snapshot->items) {
        item(choice.title, [snapshot, index] { snapshot->choose(index); })
            .symbol(choice.symbol)
            .checkedIf([options, index] { return options.read().current == index; });
        ++index;
    }
}

void Menu::separator()
{
    menu_->addSeparator();
}

void Menu::add(QAction* action)
{
    menu_->addAction(action);
}

Menu Menu::submenu(const std::string& title)
{
    QMenu* submenu = menu_->addMenu(plainTitle(title));
    refreshWhileHidden(submenu);
    return Menu(submenu);
}

MenuItem Menu::submenu(const std::string& title, MenuContent content)
{
    QMenu* submenu = menu_->addMenu(plainTitle(title));
    QObject::connect(submenu, &QMenu::aboutToShow, submenu, [submenu, content = std::move(content)] {
        // The items belong to a holder that is made anew, so that the hooks of the earlier items go with them.
        qDeleteAll(submenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        auto* holder = new QMenu(submenu);
        holder->hide();
        Menu items(holder);
        content(items);
        refresh(holder);
        submenu->addActions(holder->actions());
    });
    return {menu_, submenu->menuAction()};
}

Menu addMenu(QMenuBar* bar, const std::string& title)
{
    QMenu* menu = bar->addMenu(plainTitle(title));
    refreshWhileHidden(menu);
    return Menu(menu);
}

QMenu* showMenu(QWidget* origin, const QPoint& globalPosition, const MenuContent& content)
{
    auto menu = std::make_unique<QMenu>(origin);
    Menu items(menu.get());
    content(items);
    if (menu->isEmpty())
        return nullptr;
    QObject::connect(menu.get(), &QMenu::aboutToHide, menu.get(), &QObject::deleteLater);
    refresh(menu.get());
    menu->popup(globalPosition);
    return menu.release();
}

}  // namespace vxm::ui
