#include "Platform/base/Error.h"
#include "Platform/qt/MainQueue.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"
#include "Vexmoor_Editor/editor/widgets/core/LatestTask.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"
#include "tests/support/WidgetEvents.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>

#include <gmock/gmock.h>

namespace vxm::ui {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;

TEST(Settling, HappensOnceAfterTheWholeAction)
{
    std::vector<std::string> steps;
    QWidget window;
    onSettle(&window, [&] {
        steps.push_back("handlers");
        settle(&window);
    });
    onRefresh(&window, [&] { steps.push_back("refresh"); });
    auto* doomed = new QWidget(&window);
    perform(doomed, [&] {
        perform(doomed, [&] { steps.push_back("inner"); });
        delete doomed;
        steps.push_back("outer");
    });
    EXPECT_THAT(steps, ElementsAre("inner", "outer", "handlers", "refresh"));
}

/// The widgets that Tab reaches after `from`, as many as `count`.
std::vector<QWidget*> tabOrderAfter(QWidget* from, std::size_t count)
{
    std::vector<QWidget*> order;
    for (QWidget* next = from->nextInFocusChain(); next != from && order.size() < count;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            order.push_back(next);
    }
    return order;
}

TEST(TabOrder, FollowsTheRowsOfAHolderAndLeavesOtherWidgetsAsTheyWere)
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* holder = new QWidget(&window);
    auto* after = new QLineEdit(&window);
    std::vector<QWidget*> fields;
    const auto addRows = [&] {
        fields.clear();
        for (int index = 0; index < 300; ++index) {
            auto* row = new QWidget(holder);
            new QLabel("Title", row);
            fields.push_back(new QLineEdit(row));
            auto* click = new QWidget(row);
            click->setFocusPolicy(Qt::ClickFocus);
            new QLabel("Note", row);
        }
    };
    addRows();
    QWidget::setTabOrder(fields[200], fields[10]);  // out of order to begin with
    keepInTabOrder(holder);
    EXPECT_EQ(tabOrderAfter(holder, fields.size()), fields);
    EXPECT_EQ(tabOrderAfter(before, 1), std::vector<QWidget*>{fields.front()});

    // Rows made anew, while the old ones wait to be deleted, as a form rebuilds them.
    const auto old = holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    addRows();
    for (QWidget* row : old)
        delete row;
    keepInTabOrder(holder);
    EXPECT_EQ(tabOrderAfter(holder, fields.size()), fields);
    EXPECT_EQ(tabOrderAfter(fields.back(), 1), std::vector<QWidget*>{after});
    EXPECT_EQ(holder->focusPolicy(), Qt::NoFocus);
    for (const QLabel* label : holder->findChildren<QLabel*>())
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST(Focus, AClickOnAControlLeavesItWhereItIsAndOneBesideTheControlsEndsTheTyping)
{
    // As the editor's window: a canvas that keeps its keys while tools are chosen beside it.
    std::string text;
    int mode = 0;
    std::optional<std::size_t> card;
    bool pressed = false;
    QWidget window;
    auto* canvas = new QWidget;
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setAccessibleName("Canvas");
    auto* cards = new CardGrid([&] {
        CardSection section;
        section.count = 2;
        section.card = [](std::size_t item) { return Card{.title = std::to_string(item)}; };
        section.activate = [&](std::size_t item) { card = item; };
        return std::vector{section};
    });
    auto* bare = new QLabel("Bare");
    const View content = column({View(canvas).height(60), new TextField(text, Commit::continuously), bare,
                                 row({button("Press", [&] { pressed = true; }),
                                      segmentedControl("Tool", {mode, {{0, "Paint"}, {1, "Erase"}}})}),
                                 View(cards).height(200)});
    takeFocusOnBareClicks(content);
    setContent(&window, content);
    showWindow(window, {400, 420});
    QWidget& field = *findVisible<QLineEdit>(window);

    click(*canvas);
    ASSERT_EQ(QApplication::focusWidget(), canvas);
    click(window, "Press");
    choose(named(window, "Tool"), "Erase");
    clickItem(*cards, {0, 1});
    EXPECT_TRUE(pressed);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(card, 1U);
    EXPECT_EQ(QApplication::focusWidget(), canvas);

    click(field);
    EXPECT_EQ(QApplication::focusWidget(), &field);
    click(*bare);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(content));
    // Tab still reaches the cards.
    canvas->setFocus();
    for (int step = 0; step < 8 && QApplication::focusWidget() != cards; ++step)
        pressKey(*QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cards);
}

TEST(Texts, NumbersFollowTheLocaleWithoutGrouping)
{
    QLocale::setDefault(QLocale::German);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    EXPECT_EQ(numberText(1500.0625), "1500,0625");
    EXPECT_EQ(numberText(-0.00001, 3), "0");
    EXPECT_EQ(parseNumber("1,5"), 1.5);
    EXPECT_EQ(parseNumber("1.500"), 1.5);
    EXPECT_EQ(parseWholeNumber("1.500"), std::nullopt);
    EXPECT_EQ(parseWholeNumber("9223372036854775808"), std::nullopt);
}

TEST(LatestTask, DeliversOnlyWhatIsStillCurrent)
{
    ManualQueue background;
    ManualQueue main;
    std::vector<std::string> results;
    const auto record = [&](const std::string& result) { results.push_back(result); };
    const auto finish = [&] {
        background.advance(1);
        main.drain();
    };
    std::optional<LatestTask> task(std::in_place, background, main);

    task->start([](std::stop_token) { return std::string("overtaken"); }, record);
    background.drain();
    task->start([](std::stop_token) { return std::string("current"); }, record, {}, 0.3);
    EXPECT_TRUE(task->isRunning());
    finish();
    EXPECT_FALSE(task->isRunning());

    task->start([](std::stop_token) -> std::string { throw Error("failed"); }, record, record);
    finish();
    task->start([](std::stop_token) { return std::string("orphaned"); }, record);
    background.drain();
    task.reset();
    finish();
    EXPECT_THAT(results, ElementsAre("current", "failed"));
}

TEST(MainQueue, RunsTasksFromAnyThreadOnTheMainOne)
{
    std::vector<std::thread::id> threads;
    const Task record = [&] { threads.push_back(std::this_thread::get_id()); };
    std::thread([&] { mainQueue().postAfter(0.001, record); }).join();
    mainQueue().post(record);
    EXPECT_TRUE(threads.empty());
    ASSERT_TRUE(waitUntil([&] { return threads.size() == 2; }));
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
}

TEST(ViewPreferences, AChangeReachesEveryWindow)
{
    InMemoryPreferenceStore store;
    store.set("width", "wide");
    ViewPreferences preferences(store);
    const Binding<double> width = preferences.number("width", 180);
    QWidget other;
    setContent(&other, label([&] { return numberText(width.get()); }));
    showWindow(other);
    EXPECT_THAT(visibleTexts(other), Contains("180"));
    preferences.number("width", 180).set(212.5);
    EXPECT_THAT(visibleTexts(other), Contains("212.5"));
}

TEST(FittedWindows, LandCentredWithTheirFrameWhileTheNextExpectsTheSameFrame)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const auto expectCentred = [&](const QWidget& window) {
        ASSERT_TRUE(waitUntil([&] { return !isBeingFitted(window) && window.frameGeometry() != window.geometry(); }));
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame));
        const QPoint offset = frame.center() - available.center();
        EXPECT_LE(std::max(std::abs(offset.x()), std::abs(offset.y())), 1)
            << "frame at " << frame.x() << "," << frame.y() << " of " << available.width() << "x" << available.height();
    };

    // The first window has no other's frame to go by.
    QWidget first;
    first.resize(600, 400);
    showFitted(first, {});
    expectCentred(first);
    first.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return first.isActiveWindow(); }));

    QWidget second;
    second.resize(500, 300);
    EXPECT_EQ(expectedFrameMargins(second), frameMargins(&first));
    second.show();
    EXPECT_EQ(expectedFrameMargins(second), frameMargins(&first)) << "shown, before the window manager frames it";

    // A window of its own, as the program's windows are each shown once: one hidden before the window manager framed
    // it may never be told its frame when shown again.
    QWidget third;
    third.resize(500, 300);
    int fits = 0;
    showFitted(third, [&] { ++fits; });
    expectCentred(third);
    EXPECT_EQ(fits, 1);
}

TEST(ResizedWindows, HoldTheSizeTheyWereLastGiven)
{
    QWidget window;
    showWindow(window, {500, 400});
    for (int round = 0; round < 20; ++round) {
        // The window manager answers each resize late, so its answer to the one before is still on its way.
        window.resize(500, 109);
        resizeWindow(window, {500, round % 2 ? 400 : 79});
        EXPECT_EQ(window.height(), round % 2 ? 400 : 79) << "round " << round;
    }
}

TEST(Images, OutliveTheirSource)
{
    const Image image(3, 2, {10, 20, 30, 255});
    for (const QImage& converted : {toQImage(Image(image)), toQImage(std::make_shared<const Image>(image))})
        EXPECT_EQ(converted.pixelColor(2, 1), QColor(10, 20, 30));
}

}  // namespace
}  // namespace vxm::ui
