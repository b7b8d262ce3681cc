#include "Vexmoor_Editor/editor/shell/window/ContentView.h"
#include "Vexmoor_Editor/editor/shell/window/DiagnosticsPanel.h"
#include "Vexmoor_Editor/editor/shell/window/EditorMenus.h"
#include "Vexmoor_Editor/editor/shell/window/PageHost.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "tests/Vexmoor_Editor/editor/shell/ShellFixture.h"
#include "tests/support/PlaceholderPackages.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QSplitter>

#include <fmt/format.h>

namespace vxm::test {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Window = ShellFixture;

TEST_F(Window, AFindingLeadsToItsLevelOnANewCanvasThatKeepsTheFocus)
{
    EditorWindow& window = openWindow();
    const QPointer canvas = &named(window, "Canvas");
    canvas->setFocus();
    addLevel(window);
    click(window, "Validate");
    EXPECT_THAT(answerAlert(window), testing::StartsWith("Gameplay Validation: The campaign has 3 gameplay errors"));
    EXPECT_THAT(visibleTexts(window), IsSupersetOf({"3 errors", "Level 1", "2/128 levels"}));

    canvas->setFocus();
    chooseCommand(window, "Level", "Next Level");
    EXPECT_FALSE(canvas);
    EXPECT_EQ(window.focusWidget(), &named(window, "Canvas"));

    click(window, "Previous Level");
    clickItem(*findVisible<ui::RowList>(window), {0, 0});
    EXPECT_THAT(visibleTexts(window), Contains("Level 2"));

    chooseCommand(window, "Edit", "Undo");
    EXPECT_THAT(visibleTexts(window), IsSupersetOf({"0 errors", "Level 1"}));
}

TEST_F(Window, ACampaignPageHidesAllThatConcernsALevel)
{
    EditorWindow& window = openWindow();
    Workspace& workspace = window.document().workspace();
    workspace.setHoveredCell(MapCell{3, 7});
    EXPECT_THAT(visibleTexts(window), Contains("3, 7"));

    ui::perform(&window, [&] { workspace.navigate(EditorDestination::page(EditorDestination::Kind::tiles)); });
    flushEvents();
    EXPECT_THAT(visibleTexts(window), IsSupersetOf({"Tiles", "The tile page"}));
    for (const char* name : {"Canvas", "Search", "Canvas Tool", "Next Level", "Canvas Display", "Hide Map Utilities"})
        EXPECT_FALSE(findNamed(window, name)) << name;
}

TEST_F(Window, UndoGoesToTheDraftThenToTheTextThenToTheDocument)
{
    EditorWindow& window = openWindow();
    Workspace& workspace = window.document().workspace();
    const auto undo = [&] { pressKey(named(window, "Search"), Qt::Key_Z, Qt::ControlModifier); };
    addLevel(window);
    paintDraft(window);
    typeText(named(window, "Search"), "a");

    undo();
    undo();
    EXPECT_FALSE(workspace.triggerWorkspace.hasDraftContent());
    EXPECT_EQ(workspace.tiles.searchText, "a");

    ui::perform(&window, [&] { workspace.discardTriggerDraft(); });
    undo();
    EXPECT_EQ(workspace.tiles.searchText, "");
    EXPECT_TRUE(window.isWindowModified());
    undo();
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(Window, ZoomShortcutsFireOnceWhereverTheFocusIs)
{
    EditorWindow& window = openWindow();
    const CanvasZoom& zoom = window.document().workspace().canvas.zoom;
    for (const char* name : {"Canvas", "Search"}) {
        named(window, name).setFocus();
        pressKey(named(window, name), Qt::Key_Equal, Qt::ControlModifier);
    }
    EXPECT_EQ(zoom.zoomScale(), 1.25 * 1.25);
    for (const Qt::Key key : {Qt::Key_0, Qt::Key_ParenRight})
        pressKey(window, key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(zoom.zoomScale(), 1);
}

TEST_F(Window, AMenuOpenedWithTheMouseActsOnTheControlThatHasTheFocus)
{
    EditorWindow& window = openWindow();
    const CanvasZoom& zoom = window.document().workspace().canvas.zoom;
    const std::vector<std::string> zoomItems{"Zoom In", "Zoom Out", "Actual Size", "Zoom to Fit"};
    const std::vector<std::string> textItems{"Cut", "Copy", "Paste", "Select All"};

    click(window, "Canvas");
    QMenu* menu = &clickMenu(window, "Canvas");
    EXPECT_THAT(enabledMenuTitles(*menu), IsSupersetOf(zoomItems));
    chooseMenuItem(*menu, "Zoom In");
    EXPECT_EQ(zoom.zoomScale(), 1.25);
    EXPECT_THAT(enabledMenuTitles(clickMenu(window, "Edit")), Not(Contains(AnyOfArray(textItems))));
    openMenu()->hide();

    click(window, "Search");
    EXPECT_THAT(enabledMenuTitles(clickMenu(window, "Edit")), IsSupersetOf(textItems));
    openMenu()->hide();
    menu = &clickMenu(window, "Canvas");
    EXPECT_THAT(enabledMenuTitles(*menu), Not(Contains(AnyOfArray(zoomItems))));
    chooseMenuItem(*menu, "Zoom In");
    EXPECT_EQ(zoom.zoomScale(), 1.25);
}

TEST_F(Window, AToolChosenWithTheMouseLeavesTheCanvasItsKeys)
{
    EditorWindow& window = openWindow();
    QWidget& canvas = named(window, "Canvas");
    click(canvas);
    choose(named(window, "Canvas Tool"), "Erase");
    EXPECT_EQ(window.document().workspace().canvas.interactionMode, MapCanvasInteractionMode::erase);
    EXPECT_EQ(window.focusWidget(), &canvas);
    // A field still takes the focus when clicked.
    click(window, "Search");
    EXPECT_EQ(window.focusWidget(), &named(window, "Search"));
}

TEST_F(Window, APlaytestWindowsMenusOfferWhatItCanDoAndLeaveItsOwnKeysToIt)
{
    // A window that answers Ctrl+R and Ctrl+W itself, as a play-test window does.
    QWidget window;
    ui::setContent(&window, ui::label("The game"));
    int restarts = 0;
    auto* restart = new QAction("Restart", &window);
    restart->setShortcut(Qt::CTRL | Qt::Key_R);
    QObject::connect(restart, &QAction::triggered, [&] { ++restarts; });
    auto* close = new QAction("Close", &window);
    close->setShortcut(QKeySequence::Close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addActions({restart, close});
    window.layout()->setMenuBar(makePlaytestMenuBar(controller, window, *close));
    showWindow(window, {800, 400});

    const auto enabled = [&](const std::string& menu) {
        QMenu& shown = clickMenu(window, menu);
        std::vector<std::string> titles = enabledMenuTitles(shown);
        shown.hide();
        return titles;
    };
    EXPECT_THAT(enabled("File"), IsSupersetOf({"Open…", "Close", "Quit"}));
    EXPECT_THAT(enabled("Edit"), testing::IsEmpty()) << "no document to undo in";
    EXPECT_THAT(enabled("Level"), testing::IsEmpty());
    EXPECT_THAT(enabled("Canvas"), testing::IsEmpty());
    EXPECT_THAT(enabled("Developer"), testing::ElementsAre("Delete Campaign Saves…"));

    pressKey(window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(restarts, 1) << "Play Current Level, disabled here, leaves the key to Restart";
    pressKey(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

struct IssuesPane : ShellFixture {
    /// Findings that the issues pane lists: a level with no start and no exit.
    static void addFindings(EditorWindow& window)
    {
        addLevel(window);
        click(window, "Validate");
        answerAlert(window);
        ASSERT_THAT(visibleTexts(window), Contains("3 errors"));
    }
};

TEST_F(IssuesPane, FoldsToItsHeaderWhileItHasNothingToListAndComesBackAfter)
{
    // A campaign with nothing to find: no definition that no level uses, and a flag that locks the exit.
    VXMMap campaign = smallCampaign();
    campaign.tiles = {};
    campaign.mobs = {};
    campaign.powerups = {};
    campaign.levels.edit(0).entities.edit().push_back(MapEntityPlacement::flag({5, 5}));
    playablePackage(campaign).write(package);
    EditorWindow& window = openWindow();
    auto& pane = *findVisible<DiagnosticsPanel>(window);
    auto& splitter = dynamic_cast<QSplitter&>(*pane.parentWidget());
    // The header's counts, padded by 4 and followed by the divider.
    const QLabel* count = nullptr;
    for (const QLabel* label : pane.findChildren<QLabel*>()) {
        if (label->text() == "0 errors")
            count = label;
    }
    ASSERT_NE(count, nullptr);
    const auto bottom = [&](const QWidget& widget) { return widget.mapTo(&window, QPoint(0, widget.height())).y(); };
    // On a 1920 by 1080 screen, and on one of 1366 by 768 at 200 %.
    for (const QSize size : {QSize(1200, 800), QSize(546, 326)}) {
        resizeWindow(window, size);
        const std::string place = fmt::format("{} by {}", size.width(), size.height());
        EXPECT_LE(pane.height(), bottom(*count) - pane.mapTo(&window, QPoint()).y() + 6) << place;
        EXPECT_THAT(visibleTexts(pane), IsSupersetOf({"0 errors", "0 warnings"})) << place;
        // The room that the pane gives up is the canvas's.
        EXPECT_EQ(bottom(*splitter.widget(0)) + splitter.handleWidth(), pane.mapTo(&window, QPoint()).y()) << place;
        EXPECT_EQ(bottom(pane), bottom(splitter)) << place;
        // A drag while there is nothing to list moves nothing, and leaves no extent to open to.
        const int folded = pane.height();
        const QPoint grip = splitter.handle(1)->rect().center();
        ::vxm::test::drag(*splitter.handle(1), grip, grip - QPoint(0, 40));
        EXPECT_EQ(pane.height(), folded) << place;
    }

    resizeWindow(window, {1200, 800});
    addFindings(window);
    const int unfolded = pane.height();
    EXPECT_GE(unfolded, 80) << "opens to its first extent";
    auto& list = *findVisible<ui::RowList>(pane);
    EXPECT_TRUE(list.viewport()->rect().contains(list.itemRect({0, 0})));
    // Where the user puts the divider holds while there are findings.
    const QPoint grip = splitter.handle(1)->rect().center();
    ::vxm::test::drag(*splitter.handle(1), grip, grip - QPoint(0, 40));
    const int dragged = pane.height();
    EXPECT_NEAR(dragged, unfolded + 40, 2);
    click(window, "Validate");
    answerAlert(window);
    EXPECT_EQ(pane.height(), dragged);
    // Once the last finding is mended, the pane folds again, dragged open though it was, and gives the room to the
    // canvas; findings bring it back as the user left it.
    chooseCommand(window, "Edit", "Undo");
    click(window, "Validate");
    answerAlert(window);
    ASSERT_THAT(visibleTexts(pane), IsSupersetOf({"0 errors", "0 warnings"}));
    EXPECT_LE(pane.height(), bottom(*count) - pane.mapTo(&window, QPoint()).y() + 6);
    EXPECT_EQ(bottom(*splitter.widget(0)) + splitter.handleWidth(), pane.mapTo(&window, QPoint()).y());
    EXPECT_EQ(bottom(pane), bottom(splitter));
    addFindings(window);
    EXPECT_EQ(pane.height(), dragged);
}

TEST_F(IssuesPane, ItsDividerFollowsThePointerDownToThePanesHeaderAndMovesNothingElse)
{
    EditorWindow& window = openWindow();
    addFindings(window);
    QWidget& pane = *findVisible<DiagnosticsPanel>(window);
    auto& splitter = dynamic_cast<QSplitter&>(*pane.parentWidget());
    QWidget& canvas = named(window, "Canvas");
    const auto top = [&](const QWidget& widget) { return widget.mapTo(&window, QPoint(0, 0)).y(); };
    // A window with room to give, and a 1366 by 768 screen at 200 %, where the pane starts folded from the case
    // before; each time up, down, and as far down as the divider goes, which leaves the pane's header.
    for (const QSize size : {QSize(1200, 800), QSize(546, 326)}) {
        resizeWindow(window, size);
        QWidget& handle = *splitter.handle(1);
        for (const int drag : {-40, 30, size.height()}) {
            const int paneTop = top(pane);
            const int canvasTop = top(canvas);
            const QPoint grip = handle.rect().center();
            ::vxm::test::drag(handle, grip, grip + QPoint(0, drag));
            const std::string place = fmt::format("{} by {}, dragged {}", size.width(), size.height(), drag);
            if (drag == size.height()) {
                EXPECT_EQ(pane.height(), pane.minimumSizeHint().height()) << place;
                EXPECT_LT(pane.height(), 40) << place;
            } else {
                // The grip of a thin divider is a little wider than the divider itself, and Qt measures from its edge.
                EXPECT_NEAR(top(pane) - paneTop, drag, 2) << place;
            }
            EXPECT_EQ(top(canvas), canvasTop) << place;
            const QWidget& above = *splitter.widget(0);
            EXPECT_EQ(above.y(), 0) << place;
            EXPECT_EQ(pane.y(), above.y() + above.height() + splitter.handleWidth()) << place;
            EXPECT_EQ(pane.y() + pane.height(), splitter.height()) << place;
        }
    }
}

TEST_F(IssuesPane, ItsDividerKeepsThePaneInSightBesideATallerPane)
{
    EditorWindow& window = openWindow();
    // A 1366 by 768 screen at 200 %, with the map utilities shown at the user's word, and a palette that needs more
    // height than the issues pane leaves it.
    resizeWindow(window, {546, 326});
    chooseCommand(window, "View", "Show Map Utilities");
    named(window, "Search").setMinimumHeight(400);
    flushEvents();
    QWidget& pane = *findVisible<DiagnosticsPanel>(window);
    auto& splitter = dynamic_cast<QSplitter&>(*pane.parentWidget());
    for (const int drag : {300, -40}) {
        const QPoint grip = splitter.handle(1)->rect().center();
        ::vxm::test::drag(*splitter.handle(1), grip, grip + QPoint(0, drag));
        EXPECT_GE(pane.height(), pane.minimumHeight()) << drag;
        EXPECT_LE(pane.mapTo(&window, QPoint(0, pane.height())).y(), window.height()) << drag;
    }
}

/// The shown panes of the window (not the pages inside them), each with whether it lies wholly inside the window.
std::vector<std::pair<QRect, bool>> shownPanes(EditorWindow& window)
{
    std::vector<std::pair<QRect, bool>> panes;
    const auto isOuter = [](const QWidget* host) {
        for (const QWidget* above = host->parentWidget(); above; above = above->parentWidget()) {
            if (dynamic_cast<const PageHost*>(above))
                return false;
        }
        return true;
    };
    for (PageHost* host : window.findChildren<PageHost*>()) {
        // Not what a folded pane hides.
        if (host->isVisible() && !host->visibleRegion().isEmpty() && isOuter(host)) {
            const QRect place(host->mapTo(&window, QPoint(0, 0)), host->size());
            panes.emplace_back(place, window.rect().contains(place));
        }
    }
    return panes;
}

TEST_F(Window, OnASmallScreenTheSidePanesGiveWayAndComeBackWithTheRoom)
{
    EditorWindow& window = openWindow();
    // Beside the sidebar and the level list, and beside the level list alone.
    const auto canvasLeft = [&] { return named(window, "Canvas").mapTo(&window, QPoint(0, 0)).x(); };
    resizeWindow(window, {1400, 900});
    EXPECT_GT(canvasLeft(), 180 + 160);
    // A 1920 by 1080 screen at 200 %, and then one of 1366 by 768.
    for (const QSize size : {QSize(768, 459), QSize(546, 326)}) {
        resizeWindow(window, size);
        for (const auto& [place, inside] : shownPanes(window))
            EXPECT_TRUE(inside) << size.width() << " " << place.x() << "," << place.y() << " " << place.width() << "x"
                                << place.height();
        EXPECT_LT(canvasLeft(), 160);
        const auto place = [&](QWidget& widget) { return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()); };
        const QRect canvas = place(named(window, "Canvas"));
        const QRect issues = place(*findVisible<DiagnosticsPanel>(window));
        EXPECT_LE(canvas.bottom(), issues.top()) << size.width() << " " << canvas.bottom() << " " << issues.top();
        // The toolbar's buttons give up their titles before the page's title is cut.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == "Level 1") {
                EXPECT_GE(label->width(), label->sizeHint().width()) << size.width();
            }
        }
        QWidget& validate = named(window, "Validate");
        EXPECT_LE(validate.mapTo(&window, QPoint(validate.width(), 0)).x(), window.width()) << size.width();
    }
    resizeWindow(window, {768, 459});
    EXPECT_TRUE(findNamed(window, "Search")) << "the palette gives way last";

    // A pane that has given way comes back at the user's word, and the others make room for it.
    resizeWindow(window, {546, 326});
    chooseCommand(window, "View", "Show Sidebar");
    EXPECT_GT(canvasLeft(), 180);
    for (const auto& [place, inside] : shownPanes(window))
        EXPECT_TRUE(inside) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    chooseCommand(window, "View", "Hide Sidebar");
    EXPECT_LT(canvasLeft(), 160);

    // The user's own choice holds once the room is back.
    resizeWindow(window, {1400, 900});
    EXPECT_GT(canvasLeft(), 160);
    EXPECT_LT(canvasLeft(), 180 + 160);
    chooseCommand(window, "View", "Show Sidebar");
    EXPECT_GT(canvasLeft(), 180 + 160);
}

TEST_F(Window, EachSidePaneThatGivesWayHasACommandThatBringsItBack)
{
    EditorWindow& window = openWindow();
    const auto viewMenu = [&] {
        QMenu& menu = clickMenu(window, "View");
        std::vector<std::string> titles = menuTitles(menu);
        menu.hide();
        return titles;
    };
    // A 1366 by 768 screen at 200 %, maximised: the sidebar and the level list cannot stand together beside the page.
    resizeWindow(window, {683, 364});
    chooseCommand(window, "View", "Show Sidebar");
    EXPECT_THAT(viewMenu(), IsSupersetOf({"Hide Sidebar", "Show Level List", "Show Map Utilities"}));
    chooseCommand(window, "View", "Show Level List");
    EXPECT_THAT(viewMenu(), IsSupersetOf({"Show Sidebar", "Hide Level List", "Show Map Utilities"}));
    chooseCommand(window, "View", "Show Map Utilities");
    EXPECT_THAT(viewMenu(), IsSupersetOf({"Show Sidebar", "Show Level List", "Hide Map Utilities"}));
    chooseCommand(window, "View", "Show Sidebar");
    EXPECT_THAT(viewMenu(), IsSupersetOf({"Hide Sidebar", "Show Level List", "Show Map Utilities"}));

    // Hidden at the user's word, the level list stays hidden with all the room there is.
    resizeWindow(window, {1400, 900});
    chooseCommand(window, "View", "Hide Sidebar");
    chooseCommand(window, "View", "Hide Level List");
    EXPECT_THAT(viewMenu(), IsSupersetOf({"Show Sidebar", "Show Level List", "Hide Map Utilities"}));
    chooseCommand(window, "View", "Show Level List");
    EXPECT_THAT(viewMenu(), Contains("Hide Level List"));
}

TEST(ContentViewPanes, TheSidebarGivesWayFirstThenTheLevelListThenTheInspector)
{
    using Panes = ContentView::SidePanes;
    constexpr Panes all{true, true, true};
    struct Case {
        int width;
        Panes wanted;
        Panes expected;
        Panes kept = {};
    };
    // Beside a page of 444: the sidebar takes 181, the level list 161, the inspector 265.
    for (const auto& [width, wanted, expected, kept] : {
             Case{1051, all, all},
             Case{1050, all, {false, true, true}},
             Case{870, all, {false, true, true}},
             Case{869, all, {false, false, true}},
             Case{709, all, {false, false, true}},
             Case{708, all, {false, false, false}},
             Case{300, all, {false, false, false}},
             Case{786, {true, true, false}, {true, true, false}},
             Case{785, {true, true, false}, {false, true, false}},
             Case{625, {true, false, false}, {true, false, false}},
             Case{546, all, {true, false, false}, {true, false, false}},
             Case{546, all, {false, false, true}, {false, false, true}},
             Case{700, all, {false, true, false}, {false, true, false}},
         }) {
        const Panes shown = ContentView::panesThatFit(width, wanted, kept, 444, 265);
        EXPECT_EQ(shown, expected) << width;
    }
}

TEST(ContentViewPanes, ASidePaneStartsAtItsIdealWithinItsShareOfTheRoom)
{
    struct Case {
        int room;
        int expected;
    };
    // The issues pane: at least 80, at most 150, and no more than a fifth of the room at first.
    for (const auto [room, expected] : {Case{1000, 150}, Case{555, 111}, Case{300, 80}, Case{50, 80}})
        EXPECT_EQ(ContentView::firstPaneExtent(room, 80, 150, 0.2), expected) << room;
    EXPECT_EQ(ContentView::firstPaneExtent(800, 260, 420, 1), 420);
}

}  // namespace
}  // namespace vxm::test
