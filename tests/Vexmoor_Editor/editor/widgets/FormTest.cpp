#include "Platform/base/Error.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "tests/support/WidgetEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

namespace vxm::ui {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;

QString textOf(QWidget& field)
{
    return static_cast<QLineEdit&>(field).text();
}

TEST(Sheet, ValidatesAsTheUserTypesAndStaysOpenWhenConfirmingFails)
{
    QWidget window;
    showWindow(window, {600, 400});
    std::vector<std::int64_t> saved;
    QPointer sheet = &Sheet::create(&window, {.title = "Edit", .errorTitle = "Tile Error"});
    auto& x = sheet->keep<std::int64_t>(4);
    const Problem problem = [&] { return x < 0 ? std::optional<std::string>("<b>Too small</b>") : std::nullopt; };
    sheet->form().integer("X", x);
    sheet->form().problem(problem);
    sheet->confirm("Save", problem, [&] {
        if (x > 128)
            throw Error("Too large.");
        saved.push_back(x);
    });
    sheet->present();
    // The window manager may still be placing the sheet, and its answer would move the height measured below.
    ASSERT_TRUE(waitUntilExposed(*sheet));
    flushEvents();
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    QWidget& field = named(*sheet, "X");

    typeText(field, "-1\n");
    EXPECT_THAT(visibleTexts(*sheet), Contains("<b>Too small</b>"));
    EXPECT_FALSE(named(*sheet, "Save").isEnabled());

    typeText(field, "129\n");
    EXPECT_EQ(answerAlert(window), "Tile Error: Too large.");
    ASSERT_TRUE(sheet);

    typeText(field, "007x");
    EXPECT_EQ(textOf(field), "007x");
    pressKey(named(*sheet, "Cancel"), Qt::Key_Return);
    EXPECT_THAT(saved, ElementsAre(7));
    EXPECT_FALSE(sheet);
}

TEST(Sheet, AProblemLineTakesTheRoomSavedForIt)
{
    QWidget window;
    showWindow(window, {600, 400});
    // In the section of the field, and in a section of its own that appears with it.
    for (const bool ownSection : {false, true}) {
        QPointer sheet = &Sheet::create(&window, {.title = "Edit"});
        auto& x = sheet->keep<std::int64_t>(4);
        const Problem problem = [&] { return x < 0 ? std::optional<std::string>("Too small.") : std::nullopt; };
        sheet->form().section("Position");
        sheet->form().integer("X", x);
        if (ownSection)
            sheet->form().section().visibleIf([problem] { return problem().has_value(); });
        sheet->form().problem(problem);
        sheet->confirm("Save", problem, [] {});
        sheet->present();
        ASSERT_TRUE(waitUntilExposed(*sheet));
        flushEvents();
        QWidget& save = named(*sheet, "Save");
        const QSize size = sheet->size();
        const QPoint saveAt = save.mapTo(sheet.data(), QPoint());

        typeText(named(*sheet, "X"), "-1");
        ASSERT_THAT(visibleTexts(*sheet), Contains("Too small.")) << ownSection;
        flushEvents();
        EXPECT_EQ(sheet->size(), size) << ownSection;
        EXPECT_EQ(save.mapTo(sheet.data(), QPoint()), saveAt) << ownSection;
        EXPECT_EQ(sheet->form().verticalScrollBar()->maximum(), 0) << ownSection;
        EXPECT_EQ(sheet->form().widget()->sizeHint().height(), sheet->form().viewport()->height()) << ownSection;
        sheet->reject();
    }
}

TEST(Sheet, ALongFormScrollsInsideItsWindow)
{
    QWidget window;
    showWindow(window, {600, 500});
    QPointer sheet = &Sheet::create(&window, {.title = "Edit", .errorTitle = "Tile Error"});
    auto& values = sheet->keep(std::vector<std::int64_t>(40));
    for (std::size_t index = 0; index < values.size(); ++index)
        sheet->form().integer("Value " + std::to_string(index), values[index]);
    sheet->confirm("Save", [] {});
    sheet->present();
    ASSERT_TRUE(waitUntilExposed(*sheet));
    flushEvents();
    EXPECT_LE(sheet->height(), window.height() - 48);
    EXPECT_GT(sheet->form().verticalScrollBar()->maximum(), 0);
    sheet->reject();
}

TEST(Sheet, OpensInItsFirstFieldForWordsAndBringsAProblemLineIntoSightEvenWhereTheFieldLeavesIt)
{
    QWidget window;
    showWindow(window, {600, 500});
    // As in the key wall's sheet, the name below the rows in sight and just above its problem line; and the name at
    // the top, far above it.
    for (const bool nameIsLast : {true, false}) {
        QPointer sheet = &Sheet::create(&window, {.title = "Edit"});
        auto& name = sheet->keep(std::string("Amber Gate"));
        auto& values = sheet->keep(std::vector<std::int64_t>(30));
        const Problem problem = [&] {
            return name.empty() ? std::optional<std::string>("Display name must not be empty.") : std::nullopt;
        };
        if (!nameIsLast)
            sheet->form().text("Display Name", name);
        for (std::size_t index = 0; index < values.size(); ++index)
            sheet->form().integer("Value " + std::to_string(index), values[index]);
        if (nameIsLast)
            sheet->form().text("Display Name", name);
        sheet->form().problem(problem);
        sheet->confirm("Save", problem, [] {});
        sheet->present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        flushEvents();
        QScrollArea& form = sheet->form();
        ASSERT_GT(form.verticalScrollBar()->maximum(), 0) << "the form must be too long for its sheet";
        const auto inSight = [&](const QWidget& widget) {
            return form.viewport()->rect().contains(QRect(widget.mapTo(form.viewport(), QPoint()), widget.size()));
        };

        auto* field = qobject_cast<QLineEdit*>(sheet->focusWidget());
        ASSERT_NE(field, nullptr) << nameIsLast;
        EXPECT_EQ(field, &named(*sheet, "Display Name"));
        EXPECT_EQ(field->selectedText(), "Amber Gate");
        EXPECT_TRUE(inSight(*field)) << nameIsLast;
        EXPECT_EQ(form.verticalScrollBar()->value() == 0, !nameIsLast);

        typeText(*field, "");
        flushEvents();
        QWidget* line = nullptr;
        for (QLabel* label : sheet->findChildren<QLabel*>()) {
            if (label->text() == "Display name must not be empty.")
                line = label;
        }
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(inSight(*line)) << nameIsLast;
        sheet->reject();
    }
}

TEST(Sheet, KeepsItsSizeAndPlaceWhileRowsAppearAndGo)
{
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    showWindow(window, {600, area.height() - 100});
    QPointer sheet = &Sheet::create(&window, {.title = "Edit"});
    auto& isLong = sheet->keep(false);
    auto& values = sheet->keep(std::vector<std::int64_t>(60));
    sheet->form().toggle("Long", isLong);
    for (std::size_t index = 0; index < values.size(); ++index)
        sheet->form().integer("Value " + std::to_string(index), values[index]).visibleIf([&] { return isLong; });
    sheet->confirm("Save", [] {});
    sheet->present();
    ASSERT_TRUE(waitUntilExposed(*sheet));
    flushEvents();
    const QRect placed = sheet->geometry();
    EXPECT_TRUE(area.contains(sheet->frameGeometry()));
    QWidget& save = named(*sheet, "Save");
    QWidget& toggle = named(*sheet, "Long");
    const QPoint saveAt = save.mapTo(sheet.data(), QPoint());
    const QPoint toggleAt = toggle.mapTo(sheet.data(), QPoint());

    // Neither the rows nor the scroll bar that comes with them moves what was there.
    for (const bool shown : {true, false}) {
        click(*sheet, "Long");
        ASSERT_EQ(findNamed(*sheet, "Value 0") != nullptr, shown);
        flushEvents();
        EXPECT_EQ(sheet->geometry(), placed) << shown;
        EXPECT_EQ(save.mapTo(sheet.data(), QPoint()), saveAt) << shown;
        EXPECT_EQ(toggle.mapTo(sheet.data(), QPoint()), toggleAt) << shown;
        EXPECT_EQ(sheet->form().verticalScrollBar()->maximum() > 0, shown);
    }
    sheet->reject();
}

TEST(Sheet, KeepsItsButtonsOnAScreenTooSmallForItsContent)
{
    // Wider than the screen, and holding a text box taller than it.
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    showWindow(window, {600, 400});
    QPointer sheet = &Sheet::create(&window, {.title = "Briefing", .width = area.width() + 200});
    sheet->heading("Briefing");
    const View box = textBox(sheet->keep(std::string("Text")));
    box->setMinimumHeight(area.height() * 2);
    sheet->add(box);
    sheet->confirm("Save", [] {});
    sheet->present();
    ASSERT_TRUE(waitUntilExposed(*sheet));
    flushEvents();
    EXPECT_TRUE(area.contains(sheet->frameGeometry()));
    QWidget& save = named(*sheet, "Save");
    EXPECT_TRUE(area.contains(QRect(save.mapToGlobal(QPoint()), save.size())));
    EXPECT_TRUE(sheet->rect().contains(QRect(save.mapTo(sheet.data(), QPoint()), save.size())));
    sheet->reject();
}

TEST(Form, ANumberIsNotRoundedByBeingShown)
{
    double range = 0.123456;
    Form form(Commit::continuously);
    form.number("Range", range, 4);
    showWindow(form);
    QWidget& field = named(form, "Range");
    field.setFocus();
    pressKey(field, Qt::Key_Return);
    field.clearFocus();
    EXPECT_EQ(textOf(field), "0.1235");
    EXPECT_EQ(range, 0.123456);

    typeText(field, "2.50");
    EXPECT_EQ(range, 2.5);
    range = 1500;
    settle(&form);
    EXPECT_EQ(textOf(field), "1500");
}

TEST(Form, AWholeNumberIsShownInTheLocalesDigitsWithoutGrouping)
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    std::int64_t start = 1500;
    Form form(Commit::continuously);
    form.integer("Starting Number", start);
    showWindow(form);
    QWidget& field = named(form, "Starting Number");
    EXPECT_EQ(textOf(field), QString::fromUtf8("١٥٠٠"));

    typeText(field, "٢٠");
    EXPECT_EQ(start, 20);
}

TEST(Form, FieldsLineUpWhateverTheirUnits)
{
    std::int64_t count = 1;
    double amount = 1;
    Form form;
    form.section("Short");
    form.integer("Health", count).unit("hp");
    form.number("Speed", amount).unit("units/sec");
    form.section("Long");
    form.number("Turn Speed", amount).unit("degrees per second, at most");
    form.number("Ramp", amount).unit("seconds");
    showWindow(form, {700, 400});
    std::set<int> leftEdges;
    for (const char* name : {"Health", "Speed", "Turn Speed", "Ramp"})
        leftEdges.insert(named(form, name).mapTo(&form, QPoint()).x());
    EXPECT_EQ(leftEdges.size(), 1);
    for (const QLabel* unit : form.findChildren<QLabel*>()) {
        if (unit->text() == "degrees per second, at most") {
            EXPECT_GE(unit->width(), unit->sizeHint().width()) << "The widest unit is not cut";
        }
    }
}

/// A page with a live field for the current one of two levels.
class LiveField : public testing::Test {
protected:
    LiveField()
    {
        setErrorTitle(&form, "Map Error");
        const auto write = [this](std::int64_t value) {
            ++writes;
            if (value < 1)
                throw Error("Too few.");
            counts[level] = value;
        };
        const auto count = binding([this] { return counts[level]; }, write);
        form.integer("Count", count).keyedBy([this] { return std::to_string(level); });
        form.integer("Kept", count).keepsRefusedText();
        form.button("Next", [this] { level = 1; });
        showWindow(form);
    }

    std::array<std::int64_t, 2> counts{10, 20};
    int level = 0;
    int writes = 0;
    Form form;
};

TEST_F(LiveField, ARefusalGivesOneAlertAndRestoresTheStoredValue)
{
    QWidget& field = named(form, "Count");
    typeText(field, "0");
    EXPECT_EQ(writes, 0);
    pressKey(field, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !form.isActiveWindow() || openDialog(form)->isActiveWindow(); }));
    EXPECT_EQ(answerAlert(form), "Map Error: Too few.");
    EXPECT_EQ(openDialog(form), nullptr);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(textOf(field), "10");
}

TEST_F(LiveField, RefusedTextCanBeKeptAndTriedAgain)
{
    QWidget& field = named(form, "Kept");
    typeText(field, "0\n");
    answerAlert(form);
    EXPECT_EQ(textOf(field), "0");
    pressKey(field, Qt::Key_Return);
    EXPECT_EQ(answerAlert(form), "Map Error: Too few.");
    EXPECT_EQ(writes, 2);
}

TEST_F(LiveField, TextGoesToTheLevelItWasTypedFor)
{
    QWidget& field = named(form, "Count");
    typeText(field, "+5");
    counts[0] = 11;
    settle(&form);
    EXPECT_EQ(textOf(field), "+5");
    click(form, "Next");
    EXPECT_THAT(counts, ElementsAre(5, 20));
    EXPECT_EQ(textOf(field), "20");

    typeText(field, "6");
    level = 0;
    settle(&form);
    EXPECT_THAT(counts, ElementsAre(5, 20));

    typeText(field, "7");
    pressKey(field, Qt::Key_Tab);
    EXPECT_THAT(counts, ElementsAre(7, 20));
}

TEST(Form, DestroyingAWindowWritesNothingIntoItsDyingOwner)
{
    std::string name;
    {
        Form form;
        form.text("Name", name);
        form.text("Other", name);
        showWindow(form);
        typeText(named(form, "Name"), "half typed");
    }
    flushEvents();
    EXPECT_EQ(name, "");
}

TEST(Form, ALiveSliderWritesOnceOnRelease)
{
    std::vector<double> written{0.5};
    Form form;
    form.slider("Mix", binding([&] { return written.back(); }, [&](double mix) { written.push_back(mix); }), {});
    showWindow(form, {400, 200});
    QWidget& knob = named(form, "Mix");
    drag(knob, {30, 10}, {knob.width() + 50, 10});
    EXPECT_THAT(written, ElementsAre(0.5, 1));
    pressKey(knob, Qt::Key_Left);
    EXPECT_EQ(written.back(), 0.99);
}

TEST(Form, PickersRunChangeHandlersOnlyForAUsersChange)
{
    std::optional<int> image;
    int changes = 0;
    Form form;
    form.picker("Image", {binding(image).onChange([&] { ++changes; }), {{1, "a.png"}, {2, "b&c.png"}}});
    form.value("Hidden", [&] { return std::to_string(image.value()); }).visibleIf([&] { return image.has_value(); });
    showWindow(form);
    auto& list = static_cast<QComboBox&>(named(form, "Image"));
    EXPECT_EQ(list.currentIndex(), -1);

    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&list, &wheel);
    EXPECT_EQ(changes, 0);

    choose(list, "b&c.png");
    choose(list, "b&c.png");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(visibleTexts(form), ElementsAre("Image", "Hidden", "2"));
}

TEST(Form, DynamicRowsAreRebuiltOnlyWhenTheirKeyChanges)
{
    int count = 1;
    Form form;
    form.dynamic([&] { return std::to_string(count); },
                 [&](Form& rows) {
                     for (int index = 0; index < count; ++index)
                         rows.button("Add " + std::to_string(index), [&] { ++count; });
                 });
    form.button("Last", {});
    showWindow(form);
    const QPointer first = &named(form, "Add 0");
    settle(&form);
    flushEvents();
    ASSERT_TRUE(first);
    click(*first);
    EXPECT_FALSE(first);
    named(form, "Add 1").setFocus();
    pressKey(named(form, "Add 1"), Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), &named(form, "Last"));
}

TEST(Alerts, ReturnNeverChoosesADestructiveButton)
{
    QWidget window;
    showWindow(window);
    std::vector<std::string> answers;
    const auto ask = [&](AlertButton::Role role, Qt::Key key) {
        askToConfirm(&window, "Sure?", "", {"Do", [&] { answers.push_back("do"); }, role},
                     [&] { answers.push_back("cancel"); });
        pressKey(*openDialog(window), key);
    };
    ask(AlertButton::Role::destructive, Qt::Key_Return);
    ask(AlertButton::Role::normal, Qt::Key_Return);
    ask(AlertButton::Role::normal, Qt::Key_Escape);
    EXPECT_THAT(answers, ElementsAre("cancel", "do", "cancel"));

    showError(&window, "Error", "First");
    showError(&window, "Error", "Second");
    EXPECT_EQ(answerAlert(window), "Error: Second");
    EXPECT_EQ(openDialog(window), nullptr);
}

TEST(Alerts, AreWideEnoughForTheirWholeTitleAsFarAsTheScreenAllows)
{
    QWidget window;
    showWindow(window);
    const int screenWidth = window.screen()->availableGeometry().width();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const auto widthFor = [&](const std::string& title) {
        showError(&window, title, "The campaign could not be read.");
        QDialog& alert = *openDialog(window);
        const int width = alert.width();
        EXPECT_THAT(visibleTexts(alert), Contains("The campaign could not be read."));
        // The message is shown whole, at the width that the title gave it; only texts taller than half the screen
        // scroll.
        flushEvents();
        if (alert.height() < alert.screen()->availableGeometry().height() / 2) {
            EXPECT_EQ(alert.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
        }
        answerAlert(window);
        return width;
    };
    const int narrowest = widthFor("Error");
    EXPECT_EQ(widthFor("Tile Error"), narrowest);
    const std::string title = "“a-campaign-with-a-rather-long-name.vxmwad” Could Not Be Opened";
    EXPECT_GT(widthFor(title), QFontMetrics(titleFont).horizontalAdvance(QString::fromStdString(title)));
    EXPECT_EQ(widthFor(std::string(2000, 'W')), screenWidth);
}

TEST(Alerts, ADialogOfAFixedSizeIsMadeNoLargerThanItsScreen)
{
    QWidget window;
    showWindow(window);
    const QSize screen = window.screen()->availableGeometry().size();
    EXPECT_EQ(sizeOnScreen(&window, {400, 300}), QSize(400, 300));
    const QSize large = sizeOnScreen(&window, screen * 2);
    EXPECT_LT(large.width(), screen.width());
    EXPECT_LT(large.height(), screen.height());
}

}  // namespace
}  // namespace vxm::ui
