#include "Vexmoor_Editor/editor/libraries/common/Library.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileEntries.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"
#include "tests/support/WorkspaceWindow.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using Target = AssetRevealRequest::Target;

MapTile tile(Identifier id, std::string name, std::string_view image, MapTileSource source = {})
{
    return {id, std::move(name), WADImagePath::fromLeafName(image), source};
}

std::string visibleIDs(const LibraryList& list)
{
    std::vector<std::string> ids;
    for (const std::size_t position : list.visible())
        ids.push_back(list.entries()[position].id.str());
    return text::join(ids, " ");
}

TEST(LibraryList, SearchesEachTextByItself)
{
    VXMMap map = test::sampleCampaign();
    map.tiles.edit().push_back(tile("k9", "Cafe\u0301", "shop.png", MapTileSource::staticTile(160, 32)));
    const std::pair<const char*, const char*> cases[] = {
        {" \n", "floor wall brick laser gate touch k9"},
        {" CAFÉ ", "k9"},
        {"cafe", ""},
        {"K9", "k9"},
        {"shop.p", "k9"},
        {"images", ""},
        {"k9shop", ""},
        {"static 16", "k9"},
        {"64×64", "brick gate touch"},
        {"64x64", ""},
        {"coll", "wall brick laser gate touch"},
    };

    LibraryList list(DefinitionFamily::tile, tileEntries);
    for (const auto& [query, expected] : cases) {
        list.update(map, query, false, LibraryOrder::documentOrder);
        EXPECT_EQ(visibleIDs(list), expected) << query;
    }
    list.update(map, "opaque", false, LibraryOrder::documentOrder);
    EXPECT_TRUE(list.visibleIndex("wall"));
    EXPECT_FALSE(list.visibleIndex("laser"));
}

TEST(LibraryList, SortsFieldByField)
{
    VXMMap map;
    map.tiles = {tile("e", "Tile 10", "a.png", MapTileSource::laser()),
                 tile("d", "tile 2", "a.png", MapTileSource::staticTile(0, 16)),
                 tile("c", "Wall", "a.png", MapTileSource::staticTile(16, 0)), tile("b", "Wall", "B.png"),
                 tile("a", "Arch", "a.png.png")};
    const std::pair<LibraryOrder, const char*> cases[] = {{LibraryOrder::name, "a d e b c"},
                                                          {LibraryOrder::image, "d e c a b"},
                                                          {LibraryOrder::atlasPosition, "b c d e a"},
                                                          {LibraryOrder::documentOrder, "e d c b a"}};

    LibraryList list(DefinitionFamily::tile, tileEntries);
    for (const auto& [order, expected] : cases) {
        list.update(map, "", false, order);
        EXPECT_EQ(visibleIDs(list), expected);
    }
}

TEST(LibraryList, FollowsTheLevelsAndCountsNoKeyAsAUse)
{
    VXMMap map = test::sampleCampaign();
    LibraryList list(DefinitionFamily::tile, tileEntries);
    list.update(map, "", true, LibraryOrder::documentOrder);
    EXPECT_EQ(visibleIDs(list), "floor brick laser gate touch");

    map.levels.edit(0).entities.edit().push_back(MapEntityPlacement::key("gate", {2, 2}));
    map.levels.edit(0).placements = {{"brick", 4, 4}};
    list.update(map, "", true, LibraryOrder::documentOrder);
    EXPECT_EQ(visibleIDs(list), "floor wall laser gate touch");
}

struct LibraryRules : testing::Test {
    test::TestWorkspace editor{VexmoorMapDocument(test::placeholderPackage(test::sampleCampaign()))};
    LibraryState<TileSortOrder>& state = editor.workspace.tiles;
    Library library{editor.workspace, DefinitionFamily::tile, state, tileEntries};
};

TEST_F(LibraryRules, ANewSelectionClearsTheSearchThatHidesItButNotTheFilter)
{
    state.unusedOnly = true;
    state.searchText = "brick";
    state.selectedID = "wall";
    library.settle();
    EXPECT_EQ(state.searchText, "");
    EXPECT_EQ(library.countText(), "5/6");

    state.searchText = " nothing";
    library.settle();
    EXPECT_EQ(state.searchText, " nothing");
    EXPECT_EQ(library.emptyState()->title, ui::noSearchResults(" nothing").title);
}

TEST_F(LibraryRules, TheSelectionMovesToTheFirstDefinitionWhenItsOwnGoes)
{
    state.selectedID = "stale";
    library.settle();
    EXPECT_EQ(state.selectedID, "stale");

    state.selectedID = "laser";
    library.duplicateSelected();
    library.settle();
    editor.workspace.history().undo();
    library.settle();
    EXPECT_EQ(state.selectedID, "floor");

    library.removeSelected();
    EXPECT_EQ(state.selectedID, "wall");
}

TEST_F(LibraryRules, RevealsItsOwnTargetsOnly)
{
    state.unusedOnly = true;
    state.searchText = "wall";
    for (const Target& other :
         {Target{Target::Kind::tile, "gone"}, {Target::Kind::mob, "wall"}, {Target::Kind::unusedMobs}})
        EXPECT_EQ(library.reveal(other), Library::Scroll::none);
    EXPECT_TRUE(state.unusedOnly);

    EXPECT_EQ(library.reveal({Target::Kind::tile, "wall"}), Library::Scroll::toSelection);
    EXPECT_FALSE(state.unusedOnly);
    EXPECT_EQ(state.searchText, "wall");
    library.reveal({Target::Kind::tile, "laser"});
    EXPECT_EQ(state.searchText, "");

    state.searchText = "wall";
    EXPECT_EQ(library.reveal({Target::Kind::unusedTiles}), Library::Scroll::toTop);
    EXPECT_TRUE(state.unusedOnly);
    EXPECT_EQ(state.searchText, "");
    EXPECT_EQ(state.selectedID, "laser");
}

}  // namespace
}  // namespace vxm
