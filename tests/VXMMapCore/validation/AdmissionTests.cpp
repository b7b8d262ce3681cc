#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "VXMMapCore/validation/CapacityValidation.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlayableCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::drawnLevel;
using test::playableCampaign;
using testing::HasSubstr;

/// Of a campaign that the editor can hold.
std::string admissionError(const VXMMap& map)
{
    const VXMWAD wad = test::packageWithImages(map);
    CampaignPackageAdmission::validatedPackage(wad);
    return test::errorText([&] { return CampaignPackageAdmission::admit(wad); });
}

TEST(Admission, YieldsTheCampaignWithExactlyItsReferencedImages)
{
    const VXMWAD wad = test::packageWithImages(test::fullCampaign(1)).addingFiles({{"images/spare.png", Bytes()}});
    const AdmittedCampaignPackage admitted = CampaignPackageAdmission::admit(wad);
    EXPECT_TRUE(admitted.campaign == wad.campaign());
    EXPECT_EQ(admitted.imageAssets.size(), test::playableCampaignImages().size());
    EXPECT_EQ(admitted.imageDimensions().at(WADImagePath::fromLeafName("laser.png")), (MapImageDimensions{64, 16}));
}

TEST(Admission, RefusesLevelsThatCannotBeFinishedOrBuilt)
{
    const std::pair<std::vector<std::string_view>, std::string_view> cases[]{
        {{"S#.", ".Bu", "E#h"}, ""},
        {{"SDF", ".DE"}, ""},
        {{"S.."}, "Level 1 has no exit cell and is not ready for gameplay."},
        {{"#E"}, "The starting tile at 0,0 in Level 1 is blocked by a collidable tile."},
        {{"S#.", ".BF", "E#."}, "The flag at 2,1 in Level 1 cannot be reached from the starting tile."},
        {{"S#.", ".BE", ".#."}, "The exit tile at 2,1 in Level 1 cannot be reached from the starting tile."},
        {{"SE#uF"}, "The upgrade fragment at 3,0 in Level 1 cannot be reached from the starting tile."},
        {{"S#.#.", "E#.B.", ".#.#F"},
         "Invalid placement field role for breach panel at 3,1 in Level 1: Breach panel cannot be reached even when "
         "breach panels are open."},
        {{"SDE"},
         "Invalid level field placements for Level 1: Opening wall 'Door' at 1,0 must be at least 2 cells long."},
        {{"SGG", "EG."},
         "Invalid level field placements for Level 1: Opening wall 'Gate' must be one straight horizontal or vertical "
         "run without bends or branches."},
    };
    for (const auto& [rows, error] : cases)
        EXPECT_EQ(admissionError(playableCampaign({drawnLevel(rows)})), error);
}

TEST(Admission, AsksForWhatIsMissingInAFixedOrder)
{
    VXMMap map = playableCampaign({drawnLevel({"SDE#."})});
    const auto expectNowFirst = [&](std::string_view error) { EXPECT_THAT(admissionError(map), HasSubstr(error)); };

    map.powerups.edit()[1].pickupSoundEffectID.reset();
    expectNowFirst("fragment pickup sound is not configured.");
    map.kestrix.soundEffects.hit.reset();
    expectNowFirst("Kestrix Hit sound is not configured.");
    map.levels.edit(0).fightMusicPath.reset();
    expectNowFirst(fmt::format("Level 1 ({}) Fight music is not configured.", map.levels[0].id));
    map.gameAudio.drone.asset.reset();
    expectNowFirst("Drone music is not configured.");
    map.levels.edit(0).triggers = {{{0, 1}, {{4, 0}}, MapTriggerAction::managerMessage("Hello")}};
    expectNowFirst("The trigger cell at 4,0 for trigger");
    map.levels.edit(0).width = map.levels.edit(0).height = 1'000'000'000;
    expectNowFirst("'level width' is 1000000000 for Level 1; the supported limit is 128.");
    while (map.levels.size() <= 128)
        map.levels.append(drawnLevel({"SE"}));
    expectNowFirst("'levels' is 129 for campaign");
}

TEST(Admission, LimitsImagesFloorsAndPlacedItems)
{
    VXMMap map = test::fullCampaign(1);
    const auto errorWithFloor = [&](MapImageDimensions size) {
        auto table = CampaignPackageAdmission::validatedPackage(test::packageWithImages(map)).imageDimensions();
        table[*map.levels[0].floorImagePath] = size;
        return test::errorText([&] { validateGameplayCapacity(map, table); });
    };
    EXPECT_EQ(errorWithFloor({16, 16}), "");
    EXPECT_THAT(errorWithFloor({16, 15}), HasSubstr("'floor sprites' is 17536 for Level 1"));
    EXPECT_THAT(errorWithFloor({8193, 9000}), HasSubstr("'image width' is 8193 for images/floor.png"));
    EXPECT_THAT(errorWithFloor({4096, 4096}), HasSubstr("'decoded image bytes'"));

    const std::string decals(128, ',');
    MapLevel crowded = drawnLevel(std::vector<std::string_view>(128, decals));
    crowded.exitCell = {1, 0};
    EXPECT_EQ(admissionError(playableCampaign({crowded})), "");
    crowded.triggers = {{{0, 1}, {{4, 0}, {5, 0}}, MapTriggerAction::enemySpawns({{"chaser", {9, 9}}})}};
    EXPECT_THAT(admissionError(playableCampaign({crowded})), HasSubstr("'placed items' is 16388"));
}

}  // namespace
}  // namespace vxm
