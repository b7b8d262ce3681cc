#include "Vexmoor_Editor/editor/palette/PlacementPanel.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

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

TEST_F(PlacementPanelTest, OnAShortPanelTheHeaderKeepsItsHeightAndTheCardsKeepRoomForOne)
{
    // As in the editor's window, which a small screen may hold smaller than its content's least size.
    editor.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    editor.window.setMinimumSize(0, 0);
    QWidget& search = *findVisible<QLineEdit>(panel);
    QWidget& scopes = named(panel, "Placement Type");
    QWidget& start = named(panel, "Start");
    const auto topOf = [&](const QWidget& widget) { return widget.mapTo(&panel, QPoint()).y(); };
    const int header = topOf(cards);
    const int tallestCard = cards.itemRect({sectionIndex("Tiles"), 0}).height();
    // Room for both, for the header and a little of the list, and for half the header, which then scrolls.
    for (const int height : {600, header + 40, header / 2}) {
        resizeWindow(editor.window, {360, height});
        EXPECT_GE(search.height(), search.minimumSizeHint().height()) << height;
        EXPECT_EQ(scopes.height(), scopes.sizeHint().height()) << height;
        EXPECT_EQ(start.height(), start.sizeHint().height()) << height;
        EXPECT_EQ(topOf(cards), header) << height;
        EXPECT_GE(cards.viewport()->height(), tallestCard) << height;
        EXPECT_EQ(cards.height(), std::max(cards.unscrolledHeight(), height - header)) << height;
    }
}

TEST_F(PlacementPanelTest, OnTheSmallestScreenEveryCardCanBeScrolledIntoSight)
{
    // The room that the panel has in a maximised window on a 1366 by 768 screen at 200 %.
    editor.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    editor.window.setMinimumSize(0, 0);
    resizeWindow(editor.window, {260, 160});
    // The panel's own scroll area, around the header and the cards.
    QScrollArea* area = nullptr;
    for (QWidget* widget = cards.parentWidget(); widget && !area; widget = widget->parentWidget())
        area = qobject_cast<QScrollArea*>(widget);
    ASSERT_NE(area, nullptr);
    QScrollBar& outer = *area->verticalScrollBar();
    QScrollBar& inner = *cards.verticalScrollBar();
    const auto scrollTo = [](QScrollBar& bar, int top) { bar.setValue(std::clamp(top, 0, bar.maximum())); };
    const auto& sections = cards.sections();
    ASSERT_EQ(sections.size(), 4U);
    for (std::size_t section = 0; section < sections.size(); ++section) {
        for (std::size_t item = 0; item < sections[section].count; ++item) {
            // As a user would: the cards to the card, then the panel to where the card now lies.
            scrollTo(inner, cards.itemRect({section, item}).top() + inner.value());
            const QRect card = cards.itemRect({section, item});
            scrollTo(outer, cards.viewport()->mapTo(area->widget(), card.topLeft()).y());
            const QRect shown(cards.viewport()->mapTo(area->viewport(), card.topLeft()), card.size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown)) << sections[section].title << " " << item;
        }
    }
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
