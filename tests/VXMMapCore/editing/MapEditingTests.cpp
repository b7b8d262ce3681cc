#include "Platform/base/Random.h"
#include "VXMMapCore/editing/LevelEditor.h"
#include "VXMMapCore/editing/MapEditing.h"
#include "tests/support/ErrorText.h"
#include "tests/support/SampleCampaigns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vxm {
namespace {

using Entity = MapEntityPlacement;
using test::errorText;
using testing::ElementsAre;

constexpr Uuid levelID = test::sampleLevelID;
constexpr Uuid missingLevelID{};

class MapEditing : public testing::Test {
protected:
    const MapLevel& level() const { return map.levels[0]; }

    /// The edit's error, after checking that it left even the map's sharing alone.
    template <class Edit>
    std::string outcomeWithoutChange(Edit edit)
    {
        const VXMMap before = map;
        std::string text = errorText(edit);
        EXPECT_TRUE(map.levels.isSameObject(before.levels)) << text;
        return text;
    }

    VXMMap map = test::sampleCampaign();
    const std::string inLevel = " in level '11111111-1111-4111-8111-111111111111'";
};

TEST_F(MapEditing, PaintingLeavesOnePlacementAtTheEndOfTheList)
{
    map.levels.edit(0).placements.edit().push_back({"floor", 5, 3});
    setTile(map, "brick", {5, 3}, levelID);
    setTile(map, "floor", {8, 2}, levelID);
    removePlacements(map, {5, 5}, levelID);
    EXPECT_THAT(level().placements,
                ElementsAre(MapPlacement{"wall", 5, 4}, MapPlacement{"brick", 5, 3}, MapPlacement{"floor", 8, 2}));
}

TEST_F(MapEditing, ABatchCopiesOnlyThePlacementsItTouches)
{
    MapLevel& big = map.levels.edit(0);
    big.width = big.height = 64;
    std::vector<MapPlacement> expected;
    for (Int index = 0; index < 64 * 40; ++index)
        expected.push_back({"floor", index % 64, index / 64});
    big.placements = expected;
    const MapLevel before = level();

    LevelEditor editor(map, levelID);
    editor.setTile("brick", {3, 20});
    editor.removePlacements({9, 30});
    editor.setTile("brick", {5, 50});
    editor.setTile("floor", {5, 50});
    editor.commit();

    std::erase_if(expected, [](const MapPlacement& placement) {
        return placement.cell() == MapCell{3, 20} || placement.cell() == MapCell{9, 30};
    });
    expected.push_back({"brick", 3, 20});
    expected.push_back({"floor", 5, 50});
    EXPECT_TRUE(std::ranges::equal(level().placements, expected));
    const auto isShared = [&](const auto& block) {
        return std::ranges::any_of(before.placements.blocks(),
                                   [&](const auto& old) { return old.isSameObject(block); });
    };
    // The two blocks that lost a placement, and a new last one for the placements added.
    EXPECT_EQ(std::ranges::count_if(level().placements.blocks(), std::not_fn(isShared)), 3);
    EXPECT_TRUE(level().entities.isSameObject(before.entities));
}

TEST_F(MapEditing, ABreachPanelSurvivesOnlyTilesThatCanBeOne)
{
    setBreachPanel(map, {5, 4}, levelID);
    const VXMMap withPanel = map;
    for (const auto& [tileID, staysPanel] :
         {std::pair{"brick", true}, {"laser", false}, {"gate", false}, {"floor", false}}) {
        map = withPanel;
        setTile(map, tileID, {5, 4}, levelID);
        EXPECT_EQ(level().placements.back().isBreachPanel(), staysPanel) << tileID;
    }
    map = withPanel;
    clearBreachPanel(map, {5, 4}, levelID);
    EXPECT_EQ(map, test::sampleCampaign());
}

TEST_F(MapEditing, PlacingTheSameMobTurnsItAndAnotherKeepsItsFacing)
{
    placeMob(map, "scout", {8, 2}, levelID);
    placeMob(map, "turret", {8, 2}, levelID);
    placeMob(map, "scout", {2, 7}, levelID);
    EXPECT_THAT(level().entities,
                ElementsAre(Entity::mob("turret", {8, 2}, MapFacing::downLeft), Entity::flag({2, 7}),
                            Entity::powerup("energy", {3, 1}), Entity::mob("scout", {2, 7}, MapFacing::up)));
}

TEST_F(MapEditing, PickupsReplaceEachOtherButShareACellWithAFlag)
{
    placeFlag(map, {3, 1}, levelID);
    placeKey(map, "gate", {3, 1}, levelID);
    removeEntity(map, MapEntityKind::key("other"), {3, 1}, levelID);
    removeEntity(map, MapEntityKind::mob(), {8, 2}, levelID);
    EXPECT_THAT(level().entities, ElementsAre(Entity::flag({2, 7}), Entity::key("gate", {3, 1}), Entity::flag({3, 1})));
}

TEST_F(MapEditing, RefusedEditsExplainThemselvesAndChangeNothing)
{
    setTile(map, "laser", {0, 0}, levelID);
    const std::array cells{MapCell{0, 1}, MapCell{5, 3}};
    const std::string onTile = inLevel + " is on a collidable tile.";
    const std::string role = "Invalid placement field role for cell ";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             setTile(map, "x", {-1, 0}, missingLevelID);
         },
         "Unknown tile ID x for level."},
        {[&] {
             placeMob(map, "x", {1, 2}, missingLevelID);
         },
         "Unknown mob ID x for spawn at 1,2 in level."},
        {[&] {
             placePowerup(map, "x", {1, 2}, levelID);
         },
         "Unknown powerup ID x for placement at 1,2 in level."},
        {[&] {
             placeKey(map, "touch", {1, 2}, levelID);
         },
         "Unknown key-wall ID touch for key at 1,2 in level."},
        {[&] {
             setTile(map, "wall", {8, 2}, levelID);
         },
         "The mob spawn at 8,2" + onTile},
        {[&] {
             placeFlag(map, {5, 3}, levelID);
         },
         "The flag at 5,3" + onTile},
        {[&] {
             placeKey(map, "gate", {5, 3}, levelID);
         },
         "The key for gate at 5,3" + onTile},
        {[&] { placePowerups(map, "health", cells, levelID); }, "The powerup health at 5,3" + onTile},
        {[&] {
             setBreachPanel(map, {1, 1}, levelID);
         },
         role + "1,1" + inLevel + ": A breach panel requires an existing wall placement."},
        {[&] {
             setBreachPanel(map, {0, 0}, levelID);
         },
         role + "0,0" + inLevel + ": Breach panels require a collidable static tile or autotile."},
        {[&] {
             setBreachPanel(map, {5, 3}, levelID);
         },
         role + "5,3" + inLevel +
             ": Breach panels must replace one cell in a straight wall with open cells on opposite sides."},
    };
    for (const auto& [edit, expected] : cases)
        EXPECT_EQ(outcomeWithoutChange(edit), expected);
}

TEST_F(MapEditing, EditsWithNothingToDoKeepTheLevelShared)
{
    const auto edits = [&] {
        setTile(map, "wall", {5, 3}, levelID);
        setTile(map, "wall", {12, 0}, levelID);
        setTile(map, "wall", {0, 0}, missingLevelID);
        clearBreachPanel(map, {5, 3}, missingLevelID);
        placeFlag(map, {2, 7}, levelID);
        placePowerups(map, "unknown", {}, levelID);
        setStartCell(map, {-1, 0}, levelID);
        clearExitCell(map, {1, 1}, levelID);
        resizeLevel(map, levelID, 12, std::nullopt);
    };
    EXPECT_EQ(outcomeWithoutChange(edits), "");
}

TEST_F(MapEditing, ResizingDropsWhatFallsOutsideExceptTriggers)
{
    setStartCell(map, {8, 2}, levelID);
    resizeLevel(map, levelID, 5, std::nullopt);
    EXPECT_TRUE(level().placements.empty());
    EXPECT_THAT(level().entities, ElementsAre(Entity::flag({2, 7}), Entity::powerup("energy", {3, 1})));
    EXPECT_EQ(level().startCell, (MapCell{4, 2}));
    EXPECT_FALSE(level().exitCell);
    EXPECT_EQ(level().triggers.size(), 1U);

    resizeLevel(map, levelID, intMin, 0);
    EXPECT_TRUE(level().entities.empty());
}

TEST_F(MapEditing, ABatchEqualsItsEditsMadeOneByOne)
{
    const std::function<void(LevelEditor&, MapCell)> edits[] = {
        [](LevelEditor& editor, MapCell cell) { editor.setTile("wall", cell); },
        [](LevelEditor& editor, MapCell cell) { editor.setTile("floor", cell); },
        [](LevelEditor& editor, MapCell cell) { editor.placeMob("scout", cell); },
        [](LevelEditor& editor, MapCell cell) { editor.removeEntity(MapEntityKind::mob(), cell); },
        &LevelEditor::removePlacements,
        &LevelEditor::setBreachPanel,
        &LevelEditor::setExitCell,
    };
    VXMMap batched = map;
    LevelEditor batch(batched, levelID);
    RandomGenerator random(7);
    for (int step = 0; step < 3000; ++step) {
        const auto& edit = random.pick(edits);
        const MapCell cell{random.integer(-1, 7), random.integer(-1, 7)};
        LevelEditor single(map, levelID);
        ASSERT_EQ(errorText([&] { edit(batch, cell); }), errorText([&] { edit(single, cell); }));
        single.commit();
    }
    batch.commit();
    EXPECT_EQ(batched, map);
}

}  // namespace
}  // namespace vxm
