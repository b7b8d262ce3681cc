#include "Vexmoor_Editor/editor/palette/PlacementPanel.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct PlacementPanelTest : testing::Test {
    std::vector<std::string> sectionTitles() const
    {
        std::vector<std::string> titles;
        for (const ui::CardSection& section : cards.sections())
            titles.push_back(section.title);
        return titles;
    }

    std::size_t sectionIndex(const std::string& title) const
    {
        const auto& sections = cards.sections();
        const auto found = std::ranges::find(sections, title, &ui::CardSection::title);
        EXPECT_NE(found, sections.end()) << title;
        return static_cast<std::size_t>(found - sections.begin());
    }

    /// Clicks the middle of a part of a split card.
    void clickPart(ui::ItemIndex index, std::size_t part)
    {
        const QRect bounds = ui::cardPartRect(cards.itemRect(index), part, 2);
        click(*cards.viewport(), bounds.center());
    }

    WorkspaceWindow editor{VexmoorMapDocument(playablePackage(playableCampaign({drawnLevel({"S..E"})})))};
    Workspace& workspace = editor.workspace;
    PlacementPanel& panel = editor.show<PlacementPanel>({360, 900});
    ui::CardGrid& cards = *findVisible<ui::CardGrid>(panel);
};

TEST_F(PlacementPanelTest, ClicksChooseToolsAndNeverClearThem)
{
    click(panel, "Start");
    click(panel, "Start");
    EXPECT_EQ(workspace.canvas.editingTool, MapEditingTool::start());

    const std::size_t keyWalls = sectionIndex("Key Walls");
    clickPart({keyWalls, 0}, 1);
    EXPECT_EQ(workspace.canvas.editingTool, MapEditingTool::key("door"));
    const ui::Card card = cards.card({keyWalls, 0});
    EXPECT_FALSE(card.parts.at(0).isSelected);
    EXPECT_TRUE(card.parts.at(1).isSelected);
    EXPECT_EQ(card.parts.at(0).help, "Paint straight Door runs");
    clickPart({keyWalls, 0}, 0);
    EXPECT_EQ(workspace.canvas.editingTool, MapEditingTool::tile("door"));

    const std::string hint = "Click a matching placed mob again to rotate it clockwise.";
    EXPECT_THAT(visibleTexts(panel), Not(Contains(hint)));
    clickItem(cards, {sectionIndex("Mobs"), 1});
    EXPECT_EQ(workspace.canvas.editingTool, MapEditingTool::mob("turret"));
    EXPECT_TRUE(cards.card({sectionIndex("Mobs"), 1}).isSelected);
    EXPECT_THAT(visibleTexts(panel), Contains(hint));
    clickItem(cards, {sectionIndex("Powerups"), 0});
    EXPECT_EQ(workspace.canvas.editingTool, MapEditingTool::powerup("health"));
    EXPECT_THAT(visibleTexts(panel), Not(Contains(hint)));
}

TEST_F(PlacementPanelTest, OnAShortPanelTheHeaderKeepsItsHeightAndTheCardsScrollBelowItOrAllWithIt)
{
    // As in the editor's window, which a small screen may hold smaller than its content's least size.
    editor.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    editor.window.setMinimumSize(0, 0);
    QWidget& search = *findVisible<QLineEdit>(panel);
    QWidget& scopes = named(panel, "Placement Type");
    QWidget& start = named(panel, "Start");
    const auto topOf = [&](const QWidget& widget) { return widget.mapTo(&panel, QPoint()).y(); };
    const int header = topOf(cards);
    // Room for both, for the header and a little of the list, and for half the header.
    for (const int height : {600, header + 40, header / 2}) {
        resizeWindow(editor.window, {360, height});
        EXPECT_GE(search.height(), search.minimumSizeHint().height()) << height;
        EXPECT_EQ(scopes.height(), scopes.sizeHint().height()) << height;
        EXPECT_EQ(start.height(), start.sizeHint().height()) << height;
        EXPECT_EQ(topOf(cards), header) << height;
        if (height == 600) {
            EXPECT_EQ(cards.height(), height - header);
        } else {
            // Too short for a row of cards under the header: the panel scrolls all of it, and the cards not at all.
            EXPECT_EQ(cards.height(), cards.wholeHeight(cards.width())) << height;
            EXPECT_EQ(cards.verticalScrollBar()->maximum(), 0) << height;
        }
    }
}

/// Turns a fine wheel, such as a touchpad's, by a third of a notch at a point of `root`: the turn goes to the widget
/// there and, while it is left alone, to the widgets around, as one from the window system does. Answers whether
/// anything scrolled.
bool turnWheel(QWidget& root, QPoint at, int direction)
{
    for (QWidget* widget = root.childAt(at); widget; widget = widget->parentWidget()) {
        const QPoint position = root.mapTo(root.window(), at);
        QWheelEvent turn(widget->mapFrom(root.window(), position), root.mapToGlobal(at), {}, {0, -40 * direction},
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
        turn.ignore();
        QCoreApplication::sendEvent(widget, &turn);
        if (turn.isAccepted())
            return true;
        if (widget == &root)
            break;
    }
    return false;
}

TEST_F(PlacementPanelTest, OnTheSmallestScreenTheWheelAloneBringsEveryHeaderAndCardIntoSight)
{
    // The room that the panel has in a maximised window on a 1366 by 768 screen at 200 %.
    editor.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    editor.window.setMinimumSize(0, 0);
    resizeWindow(editor.window, {260, 160});
    const QPoint pointer(130, 100);
    const auto& sections = cards.sections();
    ASSERT_EQ(sections.size(), 4U);
    // Once without a tool, once with a mob's, whose hint takes room above the cards.
    for (const bool withHint : {false, true}) {
        if (withHint)
            editor.perform([&] { workspace.canvas.editingTool = MapEditingTool::mob("chaser"); });
        // The top and the bottom edge of each header and card that came into sight in the panel: a card may be
        // taller than the panel has room for.
        std::set<std::tuple<std::size_t, std::optional<std::size_t>, bool>> seen;
        const auto look = [&] {
            const auto isShown = [&](QPoint point) {
                return cards.viewport()->rect().contains(point) &&
                       panel.rect().contains(cards.viewport()->mapTo(&panel, point));
            };
            const auto lookAt = [&](std::size_t section, std::optional<std::size_t> item, const QRect& bounds) {
                for (const bool isTop : {true, false}) {
                    if (isShown({bounds.center().x(), isTop ? bounds.top() : bounds.bottom()}))
                        seen.insert({section, item, isTop});
                }
            };
            for (std::size_t section = 0; section < sections.size(); ++section) {
                lookAt(section, std::nullopt, cards.headerRect(section));
                for (std::size_t item = 0; item < sections[section].count; ++item)
                    lookAt(section, item, cards.itemRect({section, item}));
            }
        };
        for (int turns = 0; turns < 200 && turnWheel(panel, pointer, -1); ++turns)
            ;
        look();
        // One area scrolls, so that the wheel never stops in the cards' own, wherever the pointer is.
        int cardsScrolled = 0;
        for (int turns = 0; turns < 200 && turnWheel(panel, pointer, 1); ++turns) {
            look();
            cardsScrolled = std::max(cardsScrolled, cards.verticalScrollBar()->value());
        }
        EXPECT_EQ(cardsScrolled, 0) << withHint;
        for (std::size_t section = 0; section < sections.size(); ++section) {
            for (const bool isTop : {true, false}) {
                EXPECT_TRUE(seen.contains({section, std::nullopt, isTop}))
                    << sections[section].title << " " << isTop << " " << withHint;
                for (std::size_t item = 0; item < sections[section].count; ++item) {
                    EXPECT_TRUE(seen.contains({section, item, isTop}))
                        << sections[section].title << " " << item << " " << isTop << " " << withHint;
                }
            }
        }
    }

    // A search brings its first match into sight through the panel's scrolling too.
    typeText(named(panel, "Search Palette"), "decal");
    const QRect decal = cards.itemRect({sectionIndex("Tiles"), 0});
    EXPECT_TRUE(panel.rect().contains(QRect(cards.viewport()->mapTo(&panel, decal.topLeft()), decal.size())));
}

TEST_F(PlacementPanelTest, ASearchBringsItsFirstMatchIntoSight)
{
    const int header = cards.mapTo(&panel, QPoint()).y();
    resizeWindow(editor.window, {360, header + 260});
    ASSERT_EQ(cards.height(), 260);
    cards.verticalScrollBar()->setValue(cards.verticalScrollBar()->maximum());
    typeText(named(panel, "Search Palette"), "decal");
    EXPECT_TRUE(cards.viewport()->rect().contains(cards.itemRect({sectionIndex("Tiles"), 0})));
}

TEST_F(PlacementPanelTest, ScopeAndSearchChooseTheSectionsAndTheirTexts)
{
    EXPECT_THAT(sectionTitles(), ElementsAre("Key Walls", "Tiles", "Mobs", "Powerups"));
    choose(named(panel, "Placement Type"), "Mobs");
    EXPECT_THAT(sectionTitles(), ElementsAre("Mobs"));
    EXPECT_NE(findNamed(panel, "Flag"), nullptr);

    choose(named(panel, "Placement Type"), "All");
    typeText(named(panel, "Search Palette"), "chaser");
    const auto& tiles = cards.sections().at(sectionIndex("Tiles"));
    EXPECT_EQ(tiles.count, 0U);
    EXPECT_EQ(tiles.emptyText, "No Matching Tiles");
    EXPECT_EQ(tiles.accessories.at(0).text, "0 of 4");
    EXPECT_EQ(cards.sections().at(sectionIndex("Mobs")).accessories.at(0).text, "1 of 2");
}

TEST_F(PlacementPanelTest, FavouritesAndCollapsedSectionsReachEveryPalette)
{
    PlacementPanel& other = editor.show<PlacementPanel>({360, 900});
    ui::CardGrid& otherCards = *findVisible<ui::CardGrid>(other);

    QMenu* menu = openContextMenu(cards, {sectionIndex("Mobs"), 0});
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(menuTitles(*menu), ElementsAre("Add to Favorites"));
    chooseMenuItem(*menu, "Add to Favorites");
    EXPECT_EQ(otherCards.sections().front().title, "Favorites");
    EXPECT_EQ(otherCards.card({0, 0}).title, "Chaser");
    EXPECT_TRUE(otherCards.card({0, 0}).isFavorite);

    menu = openContextMenu(otherCards, {0, 0});
    ASSERT_NE(menu, nullptr);
    chooseMenuItem(*menu, "Remove from Favorites");
    EXPECT_THAT(sectionTitles(), Not(Contains("Favorites")));

    editor.perform([&] { panel.palette().mobsExpanded.set(false); });
    EXPECT_FALSE(other.palette().mobsExpanded.get());
    EXPECT_EQ(editor.preferenceStore.value("PlacementPanel.mobsExpanded"), "false");
}

}  // namespace
}  // namespace vxm
