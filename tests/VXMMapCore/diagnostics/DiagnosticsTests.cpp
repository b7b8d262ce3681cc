#include "VXMMapCore/diagnostics/MapDiagnostics.h"
#include "tests/support/PlayableCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::drawnLevel;
using test::playableCampaign;
using testing::ElementsAre;
using testing::IsEmpty;

const WADImagePath floorImage = WADImagePath::fromLeafName("floor.png");

MapImageDimensionTable imageSizes(MapImageDimensions floor = {64, 64})
{
    MapImageDimensionTable table;
    for (const WADImagePath& path : test::packageWithImages({}).imagePaths())
        table[path] = path == floorImage ? floor : MapImageDimensions{64, 64};
    return table;
}

/// The findings whose codes contain `topic`, as "code: message".
std::vector<std::string> findings(const VXMMap& map, std::string_view topic,
                                  const MapImageDimensionTable& images = imageSizes())
{
    std::vector<std::string> texts;
    for (const MapDiagnostic& found : MapDiagnostics::diagnostics(map, images)) {
        if (found.code.contains(topic))
            texts.push_back(found.code + ": " + found.message);
    }
    return texts;
}

TEST(Diagnostics, AFinishedCampaignHasNone)
{
    EXPECT_THAT(findings(test::fullCampaign(2), ""), IsEmpty());
    EXPECT_TRUE(MapDiagnostics::containsNoErrors(playableCampaign({drawnLevel({"SE"})}), imageSizes()));
    EXPECT_FALSE(MapDiagnostics::containsNoErrors(playableCampaign({drawnLevel({"S."})}), imageSizes()));
}

TEST(Diagnostics, ComeErrorsFirstThenByLocationThenByCode)
{
    VXMMap map = playableCampaign({drawnLevel({"S.F.......F"}), drawnLevel({"SE"})});
    MapLevel& first = map.levels.edit(0);
    first.id = {0, 2};
    first.idleMusicPath.reset();
    first.entities.edit().push_back(MapEntityPlacement::mob("chaser", {2, 0}, MapFacing::up));
    first.entities.edit().push_back(MapEntityPlacement::powerup("health", {10, 0}));
    map.levels.edit(1).id = {0, 1};
    map.levels.edit(1).survivorCount = 1001;
    map.powerups.edit()[0].pickupSoundEffectID.reset();
    map.kestrix.soundEffects.hit.reset();
    map.gameAudio.drone.asset.reset();

    EXPECT_THAT(
        findings(map, ""),
        ElementsAre("campaign.audio.drone: Drone music is required before gameplay can start.",
                    "campaign.kestrix.sfx.hit: Kestrix Hit SFX is required before gameplay can start.",
                    "level.audio.idle: Level 1 Idle music is required before gameplay can start.",
                    "level.missingExit: Level 'Level 1' has no exit.",
                    "powerup.sfx.pickup: Health Pickup SFX is required before gameplay can start.",
                    "mobs.unused: 1 mob definition is not used by any level.",
                    "powerups.unused: 1 powerup definition is not used by any level.",
                    "tiles.unused: 5 tile definitions are not used by any level.",
                    "level.noFlags: Level 'Level 2' has no flags, so its exit begins unlocked.",
                    "level.survivorCountIncrease: Level 'Level 2' reports 1001 survivors after 'Level 1' reports 1000.",
                    "level.entityOverlap.10.0: Level 'Level 1' has 2 entities stacked at 10,0.",
                    "level.entityOverlap.2.0: Level 'Level 1' has 2 entities stacked at 2,0."));
    EXPECT_EQ(MapDiagnostics::diagnostics(map, imageSizes()).back().id(),
              "level.entityOverlap.2.0|level:00000000-0000-0000-0000-000000000002:2,0");
}

TEST(Diagnostics, NameEveryPlaceOutOfReach)
{
    VXMMap map = playableCampaign({drawnLevel({"S#F#u#.", ".Bu#.B.", ".#E#.#."})});
    map.levels.edit(0).triggers = {{{0, 1}, {{4, 2}}, MapTriggerAction::managerMessage("Hello")}};
    EXPECT_THAT(
        findings(map, "level."),
        ElementsAre("level.unreachableFlag.2.0: The flag at 2,0 in level 'Level 1' cannot be reached from the start.",
                    "level.unreachableExit: The exit in level 'Level 1' cannot be reached from the start.",
                    "level.unreachableUpgradeFragment.4.0: The upgrade fragment at 4,0 in level 'Level 1' cannot be "
                    "reached from the start.",
                    "level.unreachableTrigger.00000000-0000-0000-0000-000000000001.4.2: The trigger cell at 4,2 for "
                    "trigger 00000000-0000-0000-0000-000000000001 in level 'Level 1' cannot be reached from the start.",
                    "level.unreachableBreachPanel.5.1: The breach panel at 5,1 in level 'Level 1' cannot be reached "
                    "even when breach panels are open."));

    map.levels.edit(0).startCell = {1, 0};
    map.levels.edit(0).exitCell = {3, 0};
    EXPECT_THAT(findings(map, "level."),
                ElementsAre("level.blockedStart: The start cell in level 'Level 1' is blocked by a collidable tile.",
                            "level.blockedExit: The exit cell in level 'Level 1' is blocked by a collidable tile."));
}

TEST(Diagnostics, CheckOpeningWallsAndTheirKeys)
{
    EXPECT_THAT(
        findings(playableCampaign({drawnLevel({"SD.GG", "kk.G."})}), "keyWall"),
        ElementsAre("keyWall.singleton.door.1.0: Opening wall 'Door' at 1,0 must be at least 2 cells long.",
                    "keyWall.shape.gate.0.3.0: Opening wall 'Gate' must be one straight horizontal or vertical run "
                    "without bends or branches.",
                    "keyWall.count.door: Level 'Level 1' has 2 keys and 1 wall for 'Door'; there are too many keys."));
    EXPECT_THAT(
        findings(playableCampaign({drawnLevel({"SDD.DDkGG"})}), "keyWall"),
        ElementsAre(
            "keyWall.count.door: Level 'Level 1' has 1 key and 2 walls for 'Door'; there are not enough keys."));
}

TEST(Diagnostics, ReportOversizedLevelsWithoutWalkingThem)
{
    const auto sized = [](Int width, Int height) {
        MapLevel level = drawnLevel({"SFE"});
        level.width = width;
        level.height = height;
        level.floorImagePath = floorImage;
        return playableCampaign({level});
    };
    EXPECT_THAT(findings(sized(200, 100), "level."),
                ElementsAre("level.cellCount: Level 1 has 20000 cells; the gameplay limit is 16384.",
                            "level.width: Level 1 is 200 cells wide; the gameplay limit is 128."));
    EXPECT_THAT(findings(sized(1'000'000'000, 1'000'000'000), "floor", imageSizes({1, 1})),
                ElementsAre("level.floorSprites: Level 1 requires an unrepresentable number of floor sprites; the "
                            "gameplay limit is 16384."));
    EXPECT_THAT(
        findings(sized(intMax, 2), "Overflow"),
        ElementsAre("level.cellCountOverflow: Level 'Level 1' cell count could not be represented.",
                    "level.floorSpriteOverflow: Floor sprite count could not be represented for level 'Level 1'."));
}

TEST(Diagnostics, CheckImagesAndCounts)
{
    VXMMap map = test::fullCampaign(1);
    EXPECT_THAT(findings(map, "", imageSizes({0, 50})),
                ElementsAre("image.invalidDimensions: Image 'images/floor.png' must have positive pixel dimensions."));
    EXPECT_THAT(findings(map, "", imageSizes({9000, 2000})),
                ElementsAre("campaign.decodedImageBytes: Campaign decoded image bytes count is 72081920; the gameplay "
                            "limit is 67108864.",
                            "image.width: Image 'images/floor.png' is 9000 pixels wide; the gameplay limit is 8192."));
    EXPECT_EQ(findings(map, "decodedImageBytesOverflow", imageSizes({0xFFFFFFFF, 0xFFFFFFFF})).size(), 1U);
    EXPECT_EQ(findings(map, "image.missing", {}).size(), 6U);

    map.soundEffects = std::vector(8193, map.soundEffects[0]);
    EXPECT_THAT(
        findings(map, ""),
        ElementsAre(
            "campaign.soundEffectCount: Campaign sound-effect definitions count is 8193; the gameplay limit is 8192."));
}

TEST(Diagnostics, FollowAnUntouchedLevelWhenItMovesOrItsDefinitionsChange)
{
    VXMMap map = playableCampaign({drawnLevel({"SFE"}), drawnLevel({"SF,E#h"})});
    EXPECT_THAT(findings(map, "level."), IsEmpty());

    map.tiles.edit()[1].collidable = true;
    EXPECT_THAT(findings(map, "level."), ElementsAre(testing::HasSubstr("The exit in level 'Level 2'")));
    std::ranges::reverse(map.levels.editOrder());
    EXPECT_THAT(findings(map, "level."), ElementsAre(testing::HasSubstr("The exit in level 'Level 1'")));
    map.powerups.edit()[0].effect = MapPowerupEffect::upgradeFragment();
    EXPECT_EQ(findings(map, "unreachableUpgradeFragment").size(), 1U);
}

}  // namespace
}  // namespace vxm
