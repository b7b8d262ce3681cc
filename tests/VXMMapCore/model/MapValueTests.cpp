#include "VXMMapCore/model/BreachPanelRule.h"
#include "VXMMapCore/model/CellIndex.h"
#include "VXMMapCore/model/MapError.h"
#include "tests/support/SampleCampaigns.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using test::sampleCampaign;
using test::sampleLevelID;

TEST(MapError, TextsNameThePayloadInTheirOwnOrder)
{
    EXPECT_STREQ(MapError::capacityExceeded("mobs", 64, 65, "level 1").what(),
                 "Gameplay capacity 'mobs' is 65 for level 1; the supported limit is 64.");
    EXPECT_STREQ(MapError::overlappingTriggerRegions("level 1", "A", "B", {-1, 2}).what(),
                 "Triggers A and B overlap at -1,2 in level 1.");
    EXPECT_STREQ(MapError::missingImage(WADImagePath::fromLeafName("{}.png")).what(),
                 "The WAD is missing image images/{}.png.");
}

TEST(MapError, ComparesByKindAndEquivalentPayload)
{
    EXPECT_EQ(MapError::duplicateTileID("\u00E9"), MapError::duplicateTileID("e\u0301"));
    EXPECT_NE(MapError::duplicateTileID("a"), MapError::duplicateMobID("a"));
    EXPECT_NE(MapError::invalidTileField("a", "b", "c"), MapError::invalidTileField("a", "b", "d"));
}

TEST(WADAssetPath, AcceptsOnlyPlainPathsInItsDirectory)
{
    EXPECT_EQ(WADImagePath::fromRawValue("images/clock-face.png")->leafName(), "clock-face.png");
    for (const char* path : {"images/sub/a.png", "images/.png", "images/a.PNG", "Images/a.png", "images/", "images",
                             "a.png", "imagesa.png", "images/a\\b.png", "images/a\tb.png", "images/a\u200Db.png"})
        EXPECT_FALSE(WADImagePath::fromRawValue(path)) << path;
    for (const char* path : {"music/a.m4a", "music/sub/a.m4a", "music/.m4a"})
        EXPECT_TRUE(WADMusicPath::fromRawValue(path)) << path;
    for (const char* path :
         {"music/", "music//a.m4a", "music/./a.m4a", "music/../a.m4a", "sfx/a.m4a", "music/a\\b.m4a"})
        EXPECT_FALSE(WADMusicPath::fromRawValue(path)) << path;
    EXPECT_FALSE(WADFontPath::fromRawValue("fonts/.ttf"));
    EXPECT_LT(WADImagePath::fromLeafName("a.png"), WADImagePath::fromLeafName("b.png"));
}

TEST(MapGrid, CellsAndFacings)
{
    EXPECT_EQ((MapCell{3, 2}.index(10)), 23);
    EXPECT_EQ(MapCell::fromIndex(23, 10), (MapCell{3, 2}));
    EXPECT_TRUE(MapCell::areInRowMajorOrder({5, 0}, {0, 1}));
    EXPECT_EQ(rotatedClockwise(MapFacing::upLeft), MapFacing::up);
    EXPECT_EQ(degrees(MapFacing::upLeft), 315);
    EXPECT_EQ(radians(MapFacing::left), pi);
    EXPECT_EQ(radians(MapFacing::downRight), -pi / 4);
}

TEST(CellIndex, KeepsListOrderOnACellWhileItGrows)
{
    CellIndex index;
    for (Int position = 0; position < 1000; ++position)
        index.append({intMax - position % 500, intMin});
    EXPECT_EQ(index.first({intMax - 7, intMin}), 7U);
    EXPECT_EQ(index.next(7), 507U);
    EXPECT_EQ(index.next(507), CellIndex::none);
    EXPECT_FALSE(index.contains({0, 0}));
}

TEST(VXMMap, AnEditDetachesOnlyWhatItChanges)
{
    VXMMap original = sampleCampaign();
    original.levels.append({.id = {0, 2}});
    VXMMap copy = original;
    copy.editLevel(sampleLevelID).entities.edit().clear();

    EXPECT_NE(copy, original);
    EXPECT_EQ(original.levels[0].entities.size(), 3U);
    EXPECT_TRUE(copy.levels[0].placements.isSameObject(original.levels[0].placements));
    EXPECT_TRUE(copy.levels.shared(1).isSameObject(original.levels.shared(1)));
}

TEST(VXMMap, TextsCompareByCanonicalEquivalence)
{
    const auto named = [](const std::string& name) {
        VXMMap map = sampleCampaign();
        map.tiles.edit()[0].id = name;
        map.mobs.edit()[0].displayName = name;
        map.levels.edit(0).briefingText = name;
        return map;
    };
    EXPECT_EQ(named("\u00E9"), named("e\u0301"));
    EXPECT_NE(named("\u00E9"), named("e"));
}

TEST(VXMMap, CollectsItsReferences)
{
    using IDs = std::set<Identifier>;
    VXMMap map = sampleCampaign();
    map.levels.edit(0).entities.edit().push_back(MapEntityPlacement::key("gate", {0, 0}));
    map.mobs.edit()[0].soundEffects[MobSoundRole::hit] = "mob";
    map.powerups.edit()[1].pickupSoundEffectID = "pickup";
    map.kestrix.soundEffects[KestrixSoundRole::death] = "tank";
    map.gameAudio[GameInterfaceSoundRole::back] = "back";

    EXPECT_EQ(map.spawnedMobIDs(), (IDs{"scout", "turret"}));
    EXPECT_EQ(map.levels[0].referencedTileIDs(), (IDs{"gate", "wall"}));
    EXPECT_EQ(map.referencedSoundEffectIDs(), (IDs{"back", "beep", "mob", "pickup", "tank"}));
    EXPECT_EQ(map.referencedAudioPaths(),
              (IDs{"music/drone.m4a", "music/fight.m4a", "music/idle.m4a", "sfx/beep.m4a"}));
}

TEST(BreachPanelRule, NeedsAStraightWallWithOpenSides)
{
    const VXMMap map = sampleCampaign();
    const auto allows = [&](SharedList<MapPlacement> placements, MapCell cell) {
        const MapLevel level{.width = 5, .height = 5, .placements = placements};
        return canPlaceBreachPanel(level, {"wall", cell.x, cell.y}, map.tiles);
    };
    EXPECT_TRUE(allows({{"wall", 1, 2}, {"wall", 3, 2}}, {2, 2}));
    EXPECT_TRUE(allows({{"wall", 2, 1}, {"wall", 2, 3}, {"gate", 1, 2}, {"floor", 3, 2}}, {2, 2}));
    EXPECT_FALSE(allows({{"wall", 2, 1}, {"wall", 2, 3}, {"laser", 1, 2}}, {2, 2}));
    EXPECT_FALSE(allows({{"wall", 2, 1}, {"brick", 2, 3}}, {2, 2}));
    EXPECT_FALSE(allows({{"wall", 4, 1}, {"wall", 4, 3}}, {4, 2}));
    EXPECT_FALSE(allows({}, {intMin, intMax}));
}

}  // namespace
}  // namespace vxm
