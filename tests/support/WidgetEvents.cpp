#include "tests/support/WidgetEvents.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vxm::test {
namespace {

/// Makes the widgets under test look and measure as they do in the editor.
class ThemeEnvironment : public testing::Environment {
    void SetUp() override { ui::installTheme(); }
};

const auto* const themeEnvironment = testing::AddGlobalTestEnvironment(new ThemeEnvironment);

/// How long a wait on the window manager or the event loop may take on a busy machine before it counts as never.
constexpr int patienceMilliseconds = 30'000;

/// The last size the window manager gave a window.
class WindowManagerAnswer : public QObject {
public:
    WindowManagerAnswer(QWindow* window, QSize size) : QObject(window), size(size) { window->installEventFilter(this); }

    QSize size;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window system's resizes come as spontaneous events; the window's own are sent at once.
        if (event->type() == QEvent::Resize && event->spontaneous())
            size = static_cast<QResizeEvent*>(event)->size();
        return false;
    }
};

std::string titleOf(const QAction& action)
{
    return fromQString(action.text().replace("&&", "&"));
}

}  // namespace

void showWindow(QWidget& window, QSize size)
{
    ui::refresh(&window);
    if (size.isValid())
        window.resize(size);
    window.show();
    ASSERT_TRUE(waitUntilExposed(window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, patienceMilliseconds));
    ASSERT_TRUE(waitUntil([&] { return !ui::isBeingFitted(window); })) << "the window manager left it out of place";
    flushEvents();
}

void flushEvents()
{
    // Each level of nested layouts takes a round of its own.
    constexpr int rounds = 8;
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, patienceMilliseconds);
}

bool waitUntilExposed(QWidget& window)
{
    return QTest::qWaitForWindowExposed(&window, patienceMilliseconds);
}

void resizeWindow(QWidget& window, QSize size)
{
    QWindow* handle = window.windowHandle();
    ASSERT_TRUE(handle && window.isVisible()) << "only a shown window is resized by the window manager";
    WindowManagerAnswer* answer = nullptr;
    for (QObject* child : handle->children()) {
        if (auto* found = dynamic_cast<WindowManagerAnswer*>(child))
            answer = found;
    }
    if (!answer)
        answer = new WindowManagerAnswer(handle, window.size());
    window.resize(size);
    // What the window asks for, within its least and greatest sizes.
    const QSize asked = window.size();
    ASSERT_TRUE(waitUntil([&] { return answer->size == asked; }))
        << "the window manager gave " << answer->size.width() << "x" << answer->size.height() << " for "
        << asked.width() << "x" << asked.height();
    flushEvents();
}

QWidget* findNamed(QWidget& root, const std::string& name)
{
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (child->isVisible() && child->accessibleName() == toQString(name))
            return child;
    }
    return nullptr;
}

QWidget& named(QWidget& root, const std::string& name)
{
    if (QWidget* widget = findNamed(root, name))
        return *widget;
    throw std::runtime_error("No visible widget is named " + name);
}

std::vector<std::string> visibleTexts(QWidget& root)
{
    std::vector<std::string> texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts.push_back(fromQString(label->text()));
    }
    return texts;
}

void click(QWidget& widget, std::optional<QPoint> position)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, position.value_or(widget.rect().center()));
    flushEvents();
}

void click(QWidget& root, const std::string& name)
{
    click(named(root, name));
}

void drag(QWidget& widget, QPoint from, QPoint to)
{
    // The end is fixed on the screen first, since the widget may move with the drag.
    const QPoint end = widget.mapToGlobal(to);
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, widget.mapFromGlobal(end), end, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&widget, &move);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, widget.mapFromGlobal(end));
    flushEvents();
}

void pressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, key, modifiers);
    flushEvents();
}

void typeText(QWidget& field, const std::string& text)
{
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        QTest::keyClick(&field, Qt::Key_Backspace);
    for (const char32_t character : toQString(text).toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, &field, character == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                            QString::fromUcs4(&character, 1), {});
    }
    flushEvents();
}

void choose(QWidget& picker, const std::string& title)
{
    auto* list = qobject_cast<QComboBox*>(&picker);
    if (!list)
        return click(picker, title);
    const int index = list->findText(toQString(title));
    if (index < 0 || !list->isEnabled())
        throw std::runtime_error("The picker does not offer " + title);
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    pressKey(*list->view(), Qt::Key_Return);
}

void clickItem(ui::SectionedView& view, ui::ItemIndex index)
{
    view.scrollTo(index, ui::ScrollAnchor::nearest);
    ui::refresh(&view);
    ASSERT_FALSE(view.itemRect(index).isEmpty()) << "The item is not shown";
    click(*view.viewport(), view.itemRect(index).center());
}

void doubleClickItem(ui::SectionedView& view, ui::ItemIndex index)
{
    clickItem(view, index);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.itemRect(index).center());
    flushEvents();
}

QMenu* openContextMenu(ui::SectionedView& view, ui::ItemIndex index)
{
    const QPoint position = view.itemRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, view.viewport()->mapToGlobal(position));
    QCoreApplication::sendEvent(view.viewport(), &event);
    return openMenu();
}

QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

std::vector<std::string> menuTitles(QMenu& menu)
{
    std::vector<std::string> titles;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            titles.push_back(titleOf(*action));
    }
    return titles;
}

std::vector<std::string> enabledMenuTitles(QMenu& menu)
{
    std::vector<std::string> titles;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isEnabled())
            titles.push_back(titleOf(*action));
    }
    return titles;
}

void chooseMenuItem(QMenu& menu, const std::string& title)
{
    for (QAction* action : menu.actions()) {
        if (titleOf(*action) != title)
            continue;
        if (menu.isVisible())
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        else
            action->trigger();
        return flushEvents();
    }
    throw std::runtime_error("The menu has no item " + title);
}

QDialog* openDialog(QWidget& window)
{
    QDialog* topmost = nullptr;
    for (QDialog* dialog : window.findChildren<QDialog*>()) {
        if (dialog->isVisible())
            topmost = dialog;
    }
    return topmost;
}

std::string answerAlert(QWidget& window, const std::string& button)
{
    QDialog* alert = openDialog(window);
    if (!alert || alert->objectName() != "alert")
        return {};
    const std::vector<std::string> texts = visibleTexts(*alert);
    click(*alert, button);
    // The window manager gives the window its activation back in its own time, or, when two dialogs close at once, may
    // leave no window active, where a user would click the window. Until it is active, a field that takes the focus
    // gets no focus events, so that it would commit nothing when it loses it.
    QWidget* const top = window.window();
    if (top->isVisible() && !top->isActiveWindow() && !openDialog(window))
        top->activateWindow();
    EXPECT_TRUE(waitUntil([&] { return !top->isVisible() || top->isActiveWindow() || openDialog(window); }))
        << "the window did not become active again";
    return texts.at(0) + ": " + (texts.size() > 1 ? texts[1] : "");
}

}  // namespace vxm::test
