#include "Platform/base/Error.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "tests/support/WidgetEvents.h"

#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vxm::ui {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;

TEST(CardGrid, AsksOnlyForTheCardsInSight)
{
    std::set<std::size_t> asked;
    std::optional<std::size_t> selected;
    std::optional<std::size_t> opened;
    CardGrid cards([&] {
        CardSection section;
        section.count = 262'144;
        section.selected = selected;
        section.card = [&](std::size_t index) { return Card{.title = std::to_string(*asked.insert(index).first)}; };
        section.select = [&](std::size_t index) { selected = index; };
        section.open = [&](std::size_t index) { opened = index; };
        return std::vector{section};
    });
    showWindow(cards, {400, 300});
    perform(&cards, [&] {
        selected = 100'000;
        cards.scrollToSelection();
    });
    cards.grab();
    EXPECT_NEAR(cards.itemRect({0, 100'000}).center().y(), 150, 1);
    EXPECT_THAT(asked, Contains(100'000));
    EXPECT_LT(asked.size(), 40u);

    pressKey(cards, Qt::Key_Down);
    pressKey(cards, Qt::Key_Right);
    EXPECT_EQ(selected, 100'005u);
    doubleClickItem(cards, {0, 100'001});
    EXPECT_EQ(selected, 100'001u);
    EXPECT_EQ(opened, 100'001u);
}

TEST(RowList, LaysTheControlOverItsRowBeforeTheAccessoriesWhileTheRowIsInSight)
{
    // The list takes it over.
    auto* control = new QWidget;
    std::optional<std::size_t> controlled = 2;
    RowList list(RowStyle::twoLines, [&] {
        RowSection section;
        section.count = 10'000;
        section.row = [](std::size_t index) {
            return Row{.title = std::to_string(index), .accessories = {{.text = "Mark"}}};
        };
        if (controlled)
            section.control = RowControl{*controlled, control, 120};
        return std::vector{section};
    });
    showWindow(list, {400, 300});
    ASSERT_EQ(control->parentWidget(), list.viewport());
    EXPECT_TRUE(control->isVisible());
    const QRect row = list.itemRect({0, 2});
    EXPECT_EQ(control->width(), 120);
    EXPECT_TRUE(row.contains(control->geometry()));
    EXPECT_LT(control->geometry().right(), row.right() - 30);  // the accessory keeps its room

    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    EXPECT_FALSE(control->isVisible());
    list.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(control->isVisible());

    perform(&list, [&] { controlled.reset(); });
    EXPECT_FALSE(control->isVisible());
}

TEST(CardGrid, SectionsCollapseAndSplitCardsHaveButtons)
{
    bool isExpanded = true;
    std::optional<std::size_t> pressedPart;
    CardGrid cards([&] {
        CardSection section;
        section.title = "Key Walls";
        section.expanded = Binding(isExpanded);
        section.style = CardStyle::split;
        section.count = 1;
        section.card = [](std::size_t) { return Card{.title = "Gate", .parts = {{"Wall"}, {"Key"}}}; };
        section.activatePart = [&](std::size_t, std::size_t part) { pressedPart = part; };
        return std::vector{section};
    });
    showWindow(cards, {300, 300});
    click(*cards.viewport(), cardPartRect(cards.itemRect({0, 0}), 1, 2).center());
    EXPECT_EQ(pressedPart, 1u);

    click(*cards.viewport(), cards.headerRect(0).center());
    EXPECT_FALSE(isExpanded);
    EXPECT_TRUE(cards.itemRect({0, 0}).isEmpty());
    pressKey(cards, Qt::Key_Down);
    pressKey(cards, Qt::Key_Right);
    EXPECT_TRUE(isExpanded);
}

/// Two sections of three rows, which record what is done to them.
class Rows : public testing::Test {
protected:
    Rows() { showWindow(list, {300, 400}); }

    RowSection describe(const std::string& title)
    {
        RowSection section;
        section.title = title;
        section.count = 3;
        section.row = [](std::size_t) { return Row{.title = "Row"}; };
        section.select = [=, this](std::size_t index) { events.push_back(fmt::format("select {} {}", title, index)); };
        section.move = [this](std::size_t from, std::size_t to) {
            events.push_back(fmt::format("move {} {}", from, to));
        };
        section.drop = [=, this](const auto& paths, std::size_t count) {
            events.push_back(fmt::format("drop {} {} of {}", title, paths.at(0), count));
        };
        section.contextMenu = [this](std::size_t index, Menu& menu) {
            menu.item("Rename", [=, this] { renaming = index; });
        };
        if (renaming && title == "A")
            section.rename =
                RowRename{*renaming, "Name", "", ".png", name, [this] { commit(); }, [this] { renaming.reset(); }};
        return section;
    }

    void commit()
    {
        events.push_back("commit " + name);
        if (name == "taken")
            throw Error("Taken.");
        renaming.reset();
    }

    bool dropAt(QPoint position)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/a.png"), QUrl("https://example.org/b.png")});
        QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(list.viewport(), &drop);
        return drop.isAccepted();
    }

    std::vector<std::string> events;
    std::optional<std::size_t> renaming;
    std::string name = "old";
    RowList list{RowStyle::compact, [this] { return std::vector{describe("A"), describe("B")}; }};
};

TEST_F(Rows, ArrowsCrossSectionsAndDragsGiveTheGap)
{
    clickItem(list, {0, 2});
    pressKey(list, Qt::Key_Down);
    drag(*list.viewport(), list.itemRect({0, 0}).center(), list.itemRect({0, 0}).bottomLeft());
    drag(*list.viewport(), list.itemRect({0, 0}).center(), list.itemRect({1, 2}).center());
    EXPECT_THAT(events, ElementsAre("select A 2", "select B 0", "select A 0", "select A 0", "move 0 3"));
}

TEST_F(Rows, RenamingCommitsOnceAndSurvivesARefusal)
{
    chooseMenuItem(*openContextMenu(list, {0, 1}), "Rename");
    auto& field = static_cast<QLineEdit&>(named(list, "Name"));
    EXPECT_EQ(field.selectedText(), "old");
    EXPECT_EQ(openContextMenu(list, {0, 1}), nullptr);

    typeText(field, "taken\n");
    EXPECT_EQ(answerAlert(list), "Error: Taken.");
    EXPECT_EQ(field.text(), "taken");
    EXPECT_EQ(list.focusWidget(), &field);

    typeText(field, "new\n");
    EXPECT_FALSE(field.isVisible());
    EXPECT_THAT(events, ElementsAre("commit taken", "commit new"));
}

TEST_F(Rows, LeavingTheFieldCommitsAndEscapeDoesNot)
{
    perform(&list, [this] { renaming = 0; });
    pressKey(named(list, "Name"), Qt::Key_Escape);
    perform(&list, [this] { renaming = 0; });
    pressKey(named(list, "Name"), Qt::Key_Tab);
    EXPECT_THAT(events, ElementsAre("commit old"));
}

TEST_F(Rows, FilesGoToTheSectionUnderThePointerAfterTheDropEvent)
{
    EXPECT_FALSE(dropAt({100, 390}));
    EXPECT_TRUE(dropAt(list.headerRect(1).center()));
    EXPECT_TRUE(events.empty());
    flushEvents();
    EXPECT_THAT(events, ElementsAre("drop B /a.png of 2"));
}

TEST(CardGrid, KeepsRoomForItsTallestItemWhileItsSectionsComeAndGo)
{
    // As a search of the palette leaves fewer sections than it had, and brings them back.
    std::size_t count = 4;
    CardGrid cards([&] {
        std::vector<CardSection> sections(count);
        for (std::size_t index = 0; index < sections.size(); ++index) {
            sections[index].title = fmt::format("Section {}", index);
            sections[index].count = 3;
            sections[index].card = [](std::size_t item) { return Card{.title = std::to_string(item)}; };
        }
        return sections;
    });
    showWindow(cards, {420, 300});
    const int kept = cards.unscrolledHeight();
    EXPECT_GE(kept, cards.itemRect({0, 0}).height());
    for (const std::size_t shown : {1u, 0u, 4u}) {
        perform(&cards, [&] { count = shown; });
        flushEvents();
        EXPECT_EQ(cards.unscrolledHeight(), shown == 0 ? 0 : kept) << shown;
    }
}

TEST(CardGrid, APlaceholderShowsNoHeaderThroughItsTexts)
{
    std::string searched = "wallx";
    CardGrid cards([] {
        std::vector<CardSection> sections(4);
        for (std::size_t index = 0; index < sections.size(); ++index) {
            sections[index].title = fmt::format("Section {}", index);
            sections[index].accessories = {{.text = "0 of 23"}};
        }
        return sections;
    });
    cards.setPlaceholder([&] { return std::optional(noSearchResults(searched)); });
    // Short enough that the placeholder's texts lie over some of the headers, as in a palette on a small screen.
    showWindow(cards, {420, 180});
    const QImage shown = cards.viewport()->grab().toImage();
    QWidget& placeholder = *cards.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front();
    const QRect texts = placeholder.childrenRect().translated(placeholder.pos());
    // The headers' counts stand at their far end, clear of the centred texts across.
    const auto countIsDrawn = [&](std::size_t section) {
        const QRect count = cards.headerRect(section).adjusted(cards.headerRect(section).width() - 60, 0, 0, 0);
        const QRgb background = shown.pixel(count.topRight());
        for (int y = count.top(); y <= count.bottom(); ++y) {
            for (int x = count.left(); x <= count.right(); ++x) {
                if (shown.pixel(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    // A header within a spacing of the texts gives way too.
    const QRect near = texts.adjusted(0, -metrics::spacing, 0, metrics::spacing);
    int under = 0;
    for (std::size_t section = 0; section < 4; ++section) {
        const QRect header = cards.headerRect(section);
        under += header.intersects(texts) ? 1 : 0;
        if (cards.viewport()->rect().contains(header)) {
            EXPECT_EQ(countIsDrawn(section), !header.intersects(near)) << "section " << section;
        }
    }
    EXPECT_GT(under, 0) << "the placeholder covers no header; the window is too tall for this test";
}

TEST(LibraryPanel, TheCollectionGivesWayBeforeTheHeaderDoes)
{
    std::string search;
    auto& collection = *new QWidget;
    collection.setMinimumHeight(140);
    QWidget window;
    setContent(&window, libraryPanel({.title = "Tiles",
                                      .actions = {iconButton("plus", "Add Tile", [] {})},
                                      .filters = {searchBox("Search tiles", search).grow()},
                                      .content = &collection}));
    // As an editor window, which a small screen may hold smaller than its content's least size.
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    showWindow(window, {500, 400});
    QWidget& field = *findVisible<QLineEdit>(window);
    const auto topOf = [&](const QWidget& widget) { return widget.mapTo(&window, QPoint()).y(); };
    const int header = topOf(collection);
    // Room for both, for the header and a sliver, and for less than the header, which then scrolls.
    for (const int height : {400, header + 20, header - 10}) {
        resizeWindow(window, {500, height});
        EXPECT_GE(field.height(), field.minimumSizeHint().height()) << height;
        EXPECT_EQ(topOf(collection), header) << height;
        EXPECT_EQ(collection.height(), std::max(0, height - header)) << height;
    }
}

TEST(LibraryPanel, ContentThatScrollsByItselfKeepsItsLeastSizeUnderTheHeader)
{
    std::string search;
    // As the Triggers panel's list over its trigger: rows that only their own scroll area brings into sight.
    std::vector<View> rows;
    for (int index = 0; index < 30; ++index)
        rows.push_back(label("Row " + std::to_string(index)));
    QWidget& content = *scrolling(column(rows));
    QWidget window;
    setContent(
        &window,
        libraryPanel({.title = "Triggers", .filters = {searchBox("Search", search).grow()}, .content = &content}));
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    showWindow(window, {500, 400});
    const int header = content.mapTo(&window, QPoint()).y();
    const int kept = content.minimumSizeHint().height();
    ASSERT_GT(kept, 20);
    for (const int height : {400, header + 20, header - 10}) {
        resizeWindow(window, {500, height});
        EXPECT_EQ(content.height(), std::max(kept, height - header)) << height;
    }
}

TEST(LibraryPanel, UnderTheHeaderAPlaceholderKeepsItsHeightAndCardsRoomForOneOrAllOfThem)
{
    std::string search;
    bool found = true;
    auto& cards = *new CardGrid([&] {
        CardSection section;
        section.title = "Tiles";
        section.count = found ? 40 : 0;
        section.card = [](std::size_t index) { return Card{.title = std::to_string(index)}; };
        return std::vector{section};
    });
    cards.setPlaceholder([&] { return found ? std::nullopt : std::optional(noSearchResults(search)); });
    QWidget window;
    setContent(
        &window,
        libraryPanel({.title = "Tiles", .filters = {searchBox("Search tiles", search).grow()}, .content = &cards}));
    window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    showWindow(window, {500, 400});
    const auto topOf = [&](const QWidget& widget) { return widget.mapTo(&window, QPoint()).y(); };
    const int header = topOf(cards);
    // The panel's own scroll area, around the header and the collection.
    QScrollArea* area = nullptr;
    for (QWidget* widget = cards.parentWidget(); widget && !area; widget = widget->parentWidget())
        area = qobject_cast<QScrollArea*>(widget);
    ASSERT_NE(area, nullptr);
    for (const bool withResults : {true, false}) {
        perform(&cards, [&] { found = withResults; });
        flushEvents();
        const int kept = withResults ? cards.itemRect({0, 0}).height() : cards.minimumSizeHint().height();
        // Room for both, for the header and a sliver, and for less than the header.
        for (const int height : {400, header + 20, header - 10}) {
            resizeWindow(window, {500, height});
            EXPECT_GE(cards.height(), std::max(kept, height - header)) << withResults << " " << height;
            // Cards that have no room for one of them under the header are laid out whole, to scroll with it.
            const bool isWhole = withResults && height - header < cards.unscrolledHeight();
            EXPECT_EQ(cards.height(), isWhole ? cards.wholeHeight(cards.width()).value_or(0)
                                              : std::max(cards.unscrolledHeight(), height - header))
                << withResults << height;
            EXPECT_EQ(cards.verticalScrollBar()->maximum() == 0, isWhole || !withResults) << withResults << height;
            // Scrolled to its end, the panel shows the whole of what the collection keeps.
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            EXPECT_LE(topOf(cards) + kept, height) << withResults << " " << height;
            area->verticalScrollBar()->setValue(0);
            EXPECT_EQ(topOf(cards), header) << withResults << " " << height;
        }
    }
}

}  // namespace
}  // namespace vxm::ui
