#include "Platform/base/Error.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "tests/support/WidgetEvents.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <gmock/gmock.h>

namespace vxm::ui {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;

TEST(EditorPaneSearchField, OffersToClearWhileThereIsText)
{
    std::string text;
    EditorPaneSearchField field("Search Levels", text);
    showWindow(field);
    EXPECT_EQ(findNamed(field, "Clear Search"), nullptr);
    typeText(named(field, "Search Levels"), " ");
    EXPECT_EQ(text, " ");
    click(field, "Clear Search");
    EXPECT_EQ(text, "");
    EXPECT_EQ(findNamed(field, "Clear Search"), nullptr);

    text = "revealed";
    settle(&field);
    EXPECT_NE(findNamed(field, "Clear Search"), nullptr);
    EXPECT_EQ(findVisible<QLineEdit>(field)->text(), "revealed");
}

TEST(ResizableHorizontalSplitView, ClampsTheWidth)
{
    struct Case {
        SplitLimits limits;
        double total, stored, shown;
    };
    for (const Case& row : {Case{{200, 400, 500}, 1000, 450, 400}, Case{{200, 400, 500}, 1000, 100, 200},
                            Case{{200, 400, 500}, 800, 350, 300}, Case{{200, 400, 500}, 600, 300, 200},
                            Case{{300, 250, 0}, 1000, 100, 250}})
        EXPECT_EQ(row.limits.clamp(row.stored, row.total), row.shown);
}

TEST(ResizableHorizontalSplitView, ADragStartsFromTheShownWidthAndFollowsThePointer)
{
    double stored = 450;
    auto* leading = new QWidget;
    ResizableHorizontalSplitView split(stored, {200, 400, 500}, leading, new QWidget);
    showWindow(split, {1000, 200});
    EXPECT_EQ(leading->width(), 400);
    EXPECT_EQ(stored, 450);

    QWidget& strip = *split.childAt(403, 50);
    drag(strip, {4, 50}, {-46, 50});
    EXPECT_EQ(stored, 350);
    EXPECT_EQ(leading->width(), 350);
    drag(strip, {4, 50}, {-300, 50});
    EXPECT_EQ(stored, 200);
}

TEST(TerminalTextEditor, KeepsTheTextExactAndTheSelectionWhereItFits)
{
    std::string text = "one\r\ntwo";
    TerminalTextEditor editor(text);
    showWindow(editor);
    EXPECT_EQ(text, "one\r\ntwo");

    typeText(editor, "\"a\"\u00A0--\nteh");
    EXPECT_EQ(text, "\"a\"\u00A0--\nteh");
    EXPECT_TRUE(editor.document()->isUndoAvailable());

    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(2);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    text = "short";
    settle(&editor);
    EXPECT_EQ(editor.textCursor().selectedText(), "ort");
}

TEST(SegmentedControl, FollowsItsChoices)
{
    int mode = 0;
    std::vector<Choice<int>> modes{{0, "Paint", "paintbrush.fill"}, {1, "Erase", "eraser.fill"}};
    QWidget window;
    const View control = segmentedControl("Tool", {mode, [&] { return modes; }}, SegmentStyle::symbols);
    setContent(&window, centered(control));
    showWindow(window, {400, 60});
    EXPECT_EQ(control->width(), 104);
    modes.push_back({2, "Fill", "drop.fill"});
    choose(*control, "Erase");
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(control->width(), 156);
}

TEST(Menu, TitlesArePlainAndClosedMenusFollowTheState)
{
    bool isOn = false;
    int order = 0;
    QWidget window;
    auto* bar = new QMenuBar;
    const QAction* item = addMenu(bar, "View").toggle("Grid", isOn).enabledIf([&] { return order == 1; }).action();
    const View sort = menuButton("plus", "Sort", [&](Menu& menu) { menu.choices({order, {{0, "Name"}, {1, "R&D"}}}); });
    setContent(&window, column({bar, sort}));
    showWindow(window);
    EXPECT_FALSE(item->isEnabled());

    click(window, "Sort");
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->actions()[1]->text(), "R&&D");
    chooseMenuItem(*openMenu(), "R&D");
    EXPECT_TRUE(item->isEnabled());
}

TEST(Menu, ASubmenuIsFilledEachTimeItOpens)
{
    int openings = 0;
    std::string chosen;
    QMenuBar bar;
    const MenuContent content = [&](Menu& menu) {
        const std::string title = std::to_string(++openings);
        menu.item(title, [&chosen, title] { chosen = title; });
    };
    QMenu& recent = *addMenu(&bar, "File").submenu("Recent", content).action()->menu();
    showWindow(bar);
    for (const std::string title : {"1", "2"}) {
        recent.popup(bar.pos());
        EXPECT_THAT(menuTitles(recent), ElementsAre(title));
        chooseMenuItem(recent, title);
        EXPECT_EQ(chosen, title);
    }
}

TEST(Popover, ReportsClosingOnceAndDeletesItself)
{
    QWidget window;
    showWindow(window);
    int closings = 0;
    const QPointer popover = Popover::present(&window, label("Info"), [&] { ++closings; });
    pressKey(*popover, Qt::Key_Escape);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(popover);
}

TEST(Symbols, EveryOneDrawsSomething)
{
    for (const std::string_view name : symbolNames()) {
        const QImage drawn = symbolIcon(name).pixmap(16).toImage();
        QImage blank = drawn.copy();
        blank.fill(Qt::transparent);
        EXPECT_NE(drawn, blank) << name;
    }
}

}  // namespace
}  // namespace vxm::ui
