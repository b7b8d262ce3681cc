#include "Vexmoor_Editor/editor/document/edits/TileEdits.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TilePanel.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QDialog>
#include <QMenu>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using namespace test;
using testing::Contains;
using testing::IsSupersetOf;

struct TileLibraryPage : testing::Test {
    void select(Identifier id)
    {
        editor.perform([&] { workspace.tiles.selectedID = id; });
    }

    QDialog& open(const std::string& button, Identifier id)
    {
        select(id);
        click(panel, button);
        return *openDialog(editor.window);
    }

    const MapTile& selectedTile() const { return *workspace.campaign().tile(*workspace.tiles.selectedID); }

    WorkspaceWindow editor{
        VexmoorMapDocument(placeholderPackage(sampleCampaign(), {{"images/wall.png", solidPng(64, 64)}}))};
    Workspace& workspace = editor.workspace;
    TilePanel& panel = editor.show<TilePanel>();
    ui::CardGrid& cards = *findVisible<ui::CardGrid>(panel);
};

TEST_F(TileLibraryPage, DuplicatesAllButOpeningWallsAndRefusesToRemoveAPlacedTile)
{
    EXPECT_FALSE(named(panel, "Remove Tile").isEnabled());
    select("touch");
    EXPECT_FALSE(named(panel, "Duplicate Tile").isEnabled());
    for (const char* expected : {"Wall Copy", "Wall Copy 2"}) {
        select("wall");
        click(panel, "Duplicate Tile");
        EXPECT_EQ(selectedTile().displayName, expected);
    }

    select("wall");
    click(panel, "Remove Tile");
    EXPECT_EQ(answerAlert(editor.window), "Tile Error: Tile wall is placed in Level 1 at 5,3.");
    EXPECT_EQ(workspace.tiles.selectedID, "wall");
}

TEST_F(TileLibraryPage, TheEditSheetSavesOnlyWhatIsValid)
{
    typeText(named(panel, "Search tiles"), "wall.png");
    EXPECT_THAT(visibleTexts(panel), Contains("1/6"));
    EXPECT_EQ(cards.card({0, 0}).details.front(), "wall.png 0,0 · Vision");
    doubleClickItem(cards, {0, 0});
    QDialog& sheet = *openDialog(editor.window);

    typeText(named(sheet, "X"), "49");
    EXPECT_THAT(visibleTexts(sheet), Contains("X must keep the 16×16 source inside the image."));
    pressKey(named(sheet, "X"), Qt::Key_Return);
    ASSERT_EQ(openDialog(editor.window), &sheet);

    click(sheet, "Collidable");
    EXPECT_FALSE(named(sheet, "Blocks Vision").isEnabled());
    typeText(named(sheet, "X"), "48");
    pressKey(named(sheet, "X"), Qt::Key_Return);
    EXPECT_EQ(openDialog(editor.window), nullptr);
    EXPECT_EQ(selectedTile(), (MapTile{"wall", "Wall", selectedTile().imagePath, MapTileSource::staticTile(48, 0)}));
}

TEST_F(TileLibraryPage, ASheetStaysOpenWhenTheDocumentRefuses)
{
    QDialog& sheet = open("Edit Tile", "gate");
    editor.perform([&] { workspace.edit([](VexmoorMapDocument& document) { edits::removeTile(document, "gate"); }); });
    click(sheet, "Save");
    EXPECT_EQ(answerAlert(editor.window), "Key-Wall Error: Unknown tile ID: gate.");
    EXPECT_EQ(openDialog(editor.window), &sheet);
}

TEST_F(TileLibraryPage, ThreeCellsMakeThreeTilesInOneUndoStep)
{
    const VXMMap before = workspace.campaign();
    click(panel, "Add Tile");
    chooseMenuItem(*openMenu(), "Static Tile");
    QDialog& sheet = *openDialog(editor.window);
    click(sheet, "All");
    choose(named(sheet, "Image"), "wall.png");
    auto& cells = *findVisible<ui::CardGrid>(sheet);
    for (const std::size_t cell : {2, 4, 1, 0})
        clickItem(cells, {0, cell});
    EXPECT_THAT(visibleTexts(sheet), IsSupersetOf({"3 selected", "Tile 7 … Tile 9"}));
    click(sheet, "Add 3 Tiles");

    const auto& tiles = workspace.campaign().tiles;
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(selectedTile().displayName, "Tile 7");
    EXPECT_EQ(selectedTile().source, MapTileSource::staticTile(16, 0));
    EXPECT_EQ(tiles.back().source, MapTileSource::staticTile(0, 16));
    editor.perform([&] { workspace.history().undo(); });
    EXPECT_EQ(workspace.campaign(), before);
}

TEST_F(TileLibraryPage, ARevealedTileIsScrolledIntoTheMiddle)
{
    const std::vector<TileBatchItem> items(400, {0, 0, "Stone"});
    editor.perform([&] {
        const auto ids = workspace.edit([&](VexmoorMapDocument& document) {
            return edits::addStaticTiles(document, WADImagePath::fromLeafName("wall.png"), items, false, false);
        });
        workspace.tiles.sortOrder = TileSortOrder::documentOrder;
        workspace.tiles.searchText = "laser";
        workspace.assetRevealRequest = {sampleLevelID, {AssetRevealRequest::Target::Kind::tile, ids[200]}};
    });
    EXPECT_EQ(cards.sections()[0].selected, 206u);
    EXPECT_NEAR(cards.itemRect({0, 206}).center().y(), cards.height() / 2, 2);
}

TEST_F(TileLibraryPage, TheUsageReportReplacesEveryUseOnceConfirmed)
{
    QDialog& sheet = open("Show Tile Uses", "wall");
    EXPECT_THAT(visibleTexts(sheet), IsSupersetOf({"Uses of Wall", "3 uses"}));
    click(sheet, "Replace All References");
    answerAlert(editor.window, "Cancel");
    EXPECT_FALSE(workspace.history().isEdited());

    click(sheet, "Replace All References");
    EXPECT_EQ(answerAlert(editor.window, "Replace with Floor"),
              "Replace all references to Wall?: This updates every matching campaign reference in one operation.");
    EXPECT_EQ(workspace.campaign().levels[0].placements[0].tileID, "floor");
    EXPECT_THAT(visibleTexts(sheet), Contains("0 uses"));
    EXPECT_EQ(findNamed(sheet, "Replace All References"), nullptr);
}

TEST_F(TileLibraryPage, TheUsageReportShowsARefusalAndLeadsToAUse)
{
    QDialog& sheet = open("Show Tile Uses", "wall");
    editor.perform([&] { workspace.edit([](VexmoorMapDocument& document) { edits::removeTile(document, "floor"); }); });
    click(sheet, "Replace All References");
    answerAlert(editor.window, "Replace with floor");
    EXPECT_EQ(answerAlert(editor.window), "Replacement Error: Unknown tile ID: floor.");

    clickItem(*findVisible<ui::RowList>(sheet), {0, 1});
    EXPECT_EQ(openDialog(editor.window), nullptr);
    EXPECT_EQ(workspace.canvas.selectedCell, (MapCell{5, 4}));
}

}  // namespace
}  // namespace vxm
