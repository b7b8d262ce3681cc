#include "Vexmoor_Editor/editor/palette/PlacementPalette.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WorkspaceWindow.h"

#include <QLocale>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* tileStore = "PlacementPanel.favoriteTileIDs";
constexpr const char* mobStore = "PlacementPanel.favoriteMobIDs";

/// The playable campaign: tiles wall (autotile), decal (static), laser, door (key wall) and gate (touch wall); mobs
/// chaser and turret; powerups health (+2) and fragment.
struct PlacementPaletteTest : testing::Test {
    template <class Definition>
    static std::vector<std::string> ids(const std::vector<const Definition*>& definitions)
    {
        std::vector<std::string> ids;
        for (const Definition* definition : definitions)
            ids.push_back(definition->id.str());
        return ids;
    }

    void store(const std::string& key, const std::string& value) { editor.preferenceStore.set(key, value); }
    std::string stored(const std::string& key) { return editor.preferenceStore.value(key).value_or("<none>"); }

    TestWorkspace editor{VexmoorMapDocument(playablePackage(playableCampaign({drawnLevel({"S..E"})})))};
    PlacementPalette palette{editor.workspace};
};

TEST_F(PlacementPaletteTest, SearchTriesNamesIDsImageLeavesKindsAndEffects)
{
    struct Case {
        std::string search;
        std::vector<std::string> tiles;
        std::vector<std::string> mobs;
        std::vector<std::string> powerups;
    };
    const std::vector<Case> cases{
        {"", {"wall", "decal", "laser", "door", "gate"}, {"chaser", "turret"}, {"health", "fragment"}},
        {"KEY", {"door"}, {}, {}},
        {"wall", {"wall", "door", "gate"}, {}, {}},
        {"static", {"decal"}, {}, {}},
        {"images", {}, {}, {}},
        {"sprites.PNG", {}, {"chaser", "turret"}, {"health", "fragment"}},
        {"+2", {}, {}, {"health"}},
        {"Health +2", {}, {}, {"health"}},
        // Blanks are searched as typed, never trimmed.
        {" ", {"decal", "door", "gate"}, {}, {"health", "fragment"}},
        {" wall", {"door", "gate"}, {}, {}},
    };
    for (const Case& each : cases) {
        palette.searchText = each.search;
        EXPECT_EQ(ids(palette.filteredTiles()), each.tiles) << each.search;
        EXPECT_EQ(ids(palette.filteredMobs()), each.mobs) << each.search;
        EXPECT_EQ(ids(palette.filteredPowerups()), each.powerups) << each.search;
    }
    palette.searchText = "wall";
    EXPECT_THAT(ids(palette.filteredKeyWallTiles()), ElementsAre("door"));
    EXPECT_THAT(ids(palette.filteredNonKeyWallTiles()), ElementsAre("wall", "gate"));
    EXPECT_EQ(palette.allKeyWallTileCount(), 1U);
    EXPECT_EQ(palette.allNonKeyWallTileCount(), 4U);
}

TEST_F(PlacementPaletteTest, NoResultsCountsTheFixedToolsOnlyWhereTheScopeShowsObjects)
{
    EXPECT_FALSE(palette.hasNoSearchResults());
    // Only the help of the Start tool says this.
    palette.searchText = "starting";
    const std::vector<std::pair<PlacementScope, bool>> cases{{PlacementScope::all, false},
                                                             {PlacementScope::tiles, true},
                                                             {PlacementScope::mobs, true},
                                                             {PlacementScope::objects, false}};
    for (const auto& [scope, isEmpty] : cases) {
        palette.scope = scope;
        EXPECT_EQ(palette.hasNoSearchResults(), isEmpty) << rawValue(scope);
    }
    palette.searchText = "location.fill";
    palette.scope = PlacementScope::all;
    EXPECT_TRUE(palette.hasNoSearchResults());
}

TEST_F(PlacementPaletteTest, FavouritesAreStoredSortedAndCompactAndFollowScopeAndSearch)
{
    EXPECT_FALSE(palette.hasFavorites());
    palette.toggleFavoriteTile("gate");
    palette.toggleFavoriteTile("door");
    palette.toggleFavoriteTile("decal");
    palette.toggleFavoriteMob("turret");
    EXPECT_EQ(stored(tileStore), R"(["decal","door","gate"])");
    EXPECT_EQ(stored(mobStore), R"(["turret"])");

    EXPECT_THAT(ids(palette.favoriteTiles(palette.filteredKeyWallTiles())), ElementsAre("door"));
    EXPECT_THAT(ids(palette.favoriteTiles(palette.filteredNonKeyWallTiles())), ElementsAre("decal", "gate"));
    palette.scope = PlacementScope::mobs;
    EXPECT_THAT(palette.favoriteTiles(palette.filteredNonKeyWallTiles()), IsEmpty());
    EXPECT_THAT(ids(palette.favoriteMobs()), ElementsAre("turret"));
    palette.searchText = "chaser";
    EXPECT_THAT(palette.favoriteMobs(), IsEmpty());
    EXPECT_FALSE(palette.hasFavorites());

    palette.toggleFavoriteTile("decal");
    palette.toggleFavoriteTile("decal");
    EXPECT_EQ(stored(tileStore), R"(["decal","door","gate"])");
    palette.toggleFavoriteMob("turret");
    EXPECT_EQ(stored(mobStore), "[]");
}

TEST_F(PlacementPaletteTest, StoresAreReadAsSetsAndAnUnreadableOneAsEmpty)
{
    store(tileStore, "[ \"gate\",\n \"gone\", \"gate\" ]");
    EXPECT_TRUE(palette.isFavoriteTile("gate"));
    EXPECT_THAT(ids(palette.favoriteTiles(palette.filteredNonKeyWallTiles())), ElementsAre("gate"));
    palette.toggleFavoriteTile("wall");
    // A favourite whose definition is gone stays stored.
    EXPECT_EQ(stored(tileStore), R"(["gate","gone","wall"])");

    for (const char* unreadable : {"{\"gate\": 1}", "[1, 2]", "gate", "[\"gate\""}) {
        store(mobStore, unreadable);
        EXPECT_FALSE(palette.isFavoriteMob("gate")) << unreadable;
        EXPECT_THAT(palette.favoriteMobs(), IsEmpty());
        // Reading repairs nothing.
        EXPECT_EQ(stored(mobStore), unreadable);
    }
    palette.toggleFavoriteMob("chaser");
    EXPECT_EQ(stored(mobStore), R"(["chaser"])");
}

TEST(PlacementPaletteCount, TheTotalIsGroupedForTheLocaleAndASearchCountIsPlain)
{
    VXMMap campaign = playableCampaign({drawnLevel({"S..E"})});
    for (int index = 0; index < 1'200 - 4; ++index) {
        campaign.tiles.edit().push_back({Identifier(fmt::format("decal{}", index)), "Decal",
                                         campaign.tiles[1].imagePath, MapTileSource::staticTile(0, 0), false, false});
    }
    TestWorkspace editor{VexmoorMapDocument(playablePackage(campaign))};
    PlacementPalette palette(editor.workspace);
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(palette.countText(palette.filteredNonKeyWallTiles().size(), palette.allNonKeyWallTileCount()), "1,200");
    palette.searchText = "a";
    EXPECT_EQ(palette.countText(palette.filteredNonKeyWallTiles().size(), palette.allNonKeyWallTileCount()),
              "1200 of 1200");
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace vxm
