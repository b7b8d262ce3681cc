#include "Platform/base/Files.h"
#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using namespace WADRuntimeAssetValidator;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

MapSoundEffect cue(Identifier id, std::string_view file, Int mixLevel = 100)
{
    return {id, id.str(), WADSoundEffectPath::fromLeafName(file), AudioMixLevel::clamped(mixLevel)};
}

void overwriteField(std::string& file, std::string_view box, std::size_t offset, std::uint32_t value)
{
    for (int index = 0; index < 4; ++index)
        file[file.rfind(box) + box.size() + offset + index] = static_cast<char>(value >> (24 - 8 * index));
}

/// A tiny file whose headers promise this many frames.
Bytes claimingLength(std::uint32_t frameCount)
{
    std::string file(toneM4a(1024).view());
    overwriteField(file, "stts", 12, 1 << 24);
    overwriteField(file, "mdhd", 16, frameCount);
    overwriteField(file, "elst", 4, 0);
    return Bytes(file);
}

std::vector<std::string> names(const auto& paths)
{
    std::vector<std::string> leaves;
    for (const auto& path : paths)
        leaves.push_back(path.leafName());
    return leaves;
}

TEST(PresentationAudio, HoldsTheSoundsOfWhatTheLevelsUseAtTheirLevels)
{
    VXMMap campaign = smallCampaign();
    campaign.soundEffects = {cue("beep", "beep.m4a"), cue("soft", "shared.m4a", 50), cue("loud", "shared.m4a")};
    campaign.gameAudio.drone.mixLevel = AudioMixLevel::clamped(70);
    campaign.gameAudio.interface.back = "soft";
    campaign.kestrix.soundEffects.fire = "loud";
    for (MapMob& mob : campaign.mobs.edit())
        mob.soundEffects.hit = "soft";
    campaign.levels.edit(0).entities = {MapEntityPlacement::mob("turret", {8, 2}, MapFacing::up),
                                        MapEntityPlacement::powerup("fragment", {3, 3})};

    const PreparedPresentationAudio audio = prepared(campaign)->presentationAudio;
    EXPECT_FALSE(audio.menu);
    EXPECT_FLOAT_EQ(audio.drone.mixLevel, 0.7f);
    EXPECT_EQ(audio.gameplayMusic.at(campaign.levels[0].id).fight.path, "music/fight.m4a");
    EXPECT_EQ(audio.gameplayMusic.at(campaign.levels[0].id).idle.mixLevel, 0.2f);

    const PreparedWADSoundEffect& soft = audio.sounds.at(InterfaceSound::back);
    const PreparedWADSoundEffect& loud = audio.sounds.at(GameplaySound::pew());
    EXPECT_EQ(soft.buffer, loud.buffer);
    EXPECT_EQ(soft.mixLevel, 0.5f);
    EXPECT_EQ(loud.mixLevel, 1.0f);
    EXPECT_TRUE(audio.sounds.contains(GameplaySound::pickup("fragment")));
    EXPECT_EQ(audio.sounds.size(), 5);
    EXPECT_THAT(audio.mobSounds, ElementsAre(testing::Key(MobSoundCue{"turret", MobSoundRole::hit})));
}

TEST(PresentationAudio, PlayAndTheCommitCheckRefuseTheSameFilesInTheSameWords)
{
    VXMMap campaign = smallCampaign();
    campaign.soundEffects.edit().push_back(cue("zap", "zap.m4a"));
    campaign.gameAudio.menu.asset = WADMusicPath::fromLeafName("menu.m4a");
    const VXMWAD wad = placeholderPackage(campaign);

    const Bytes junk("not audio");
    const Bytes whole = toneM4a(placeholderMusicFrames);
    const std::pair<PackageFiles, std::string> cases[] = {
        {{{"music/fight.m4a", toneM4a(placeholderMusicFrames + 1)}},
         "Soundtrack asset 'music/fight.m4a' has 12001 frames; it must match Drone 'music/drone.m4a' at 12000 frames."},
        {{{"music/menu.m4a", toneM4a(10, {44'100, 2})}, {"music/idle.m4a", junk}},
         "Soundtrack asset 'music/menu.m4a' has format 44100.0 Hz, 2 channels, PCM 1, non-interleaved; it must match "
         "Drone 'music/drone.m4a' at 48000.0 Hz, 2 channels, PCM 1, non-interleaved."},
        {{{"music/idle.m4a", toneM4a(10)}, {"music/fight.m4a", Bytes(whole.span().first(whole.size() / 2))}},
         "Audio asset 'music/fight.m4a' could not be opened: "},
        {{{"sfx/zap.m4a", toneM4a(10, {48'000, 1})}, {"music/drone.m4a", junk}},
         "Sound-effect asset 'sfx/zap.m4a' decodes to 48000.0 Hz, 1 channels, PCM 1, non-interleaved; it must match "
         "'sfx/beep.m4a' at 48000.0 Hz, 2 channels, PCM 1, non-interleaved."},
        {{{"sfx/beep.m4a", claimingLength(4 << 20)}, {"sfx/zap.m4a", claimingLength((4 << 20) + 1)}},
         "Sound-effect assets require 67108872 decoded PCM bytes; the maximum is 67108864 bytes."},
        {{{"sfx/beep.m4a", claimingLength(4 << 20)}, {"sfx/zap.m4a", claimingLength(4 << 20)}},
         "Sound-effect asset 'sfx/beep.m4a' could not be decoded: "},
    };
    for (const auto& [files, message] : cases) {
        const VXMWAD broken = wad.addingFiles(files);
        const std::string changed = files.begin()->first;
        EXPECT_THAT(errorText([&] { return prepared(broken); }), StartsWith(message));
        EXPECT_THAT(errorText([&] { validateRuntimeAssets(broken, {changed}); }), StartsWith(message));
        EXPECT_NO_THROW(validateRuntimeAssets(broken, {"images/wall.png", "images/shield.png"}));
    }
}

TEST(PresentationAudio, AbsentAssignmentsBlockPlayButNoEdit)
{
    const std::pair<std::function<void(VXMMap&)>, const char*> gaps[] = {
        {[](VXMMap& map) { map.gameAudio.drone.asset.reset(); }, "Drone music is not configured"},
        {[](VXMMap& map) { map.levels.edit(0).fightMusicPath.reset(); }, "Fight"},
        {[](VXMMap& map) { map.kestrix.soundEffects.hit.reset(); }, "Hit"},
        {[](VXMMap& map) { map.powerups.edit()[0].pickupSoundEffectID.reset(); }, "Health"},
    };
    for (const auto& [makeGap, message] : gaps) {
        VXMMap campaign = smallCampaign();
        makeGap(campaign);
        const VXMWAD wad = placeholderPackage(campaign);
        const auto store = WADResourceStore::materializing(wad);
        EXPECT_THAT(errorText([&] { return PreparedPresentationAudio(store, {}, {"health"}); }), HasSubstr(message));
        EXPECT_NO_THROW(validateRuntimeAssets(wad, {"sfx/beep.m4a"}));
    }
}

TEST(PresentationAudio, PlayRefusesAFileChangedOnDisk)
{
    const auto store = WADResourceStore::materializing(playablePackage());
    writeFile(store.rootURL() / "music/idle.m4a", "other");
    EXPECT_THAT(errorText([&] { return PreparedCampaign::prepare(store); }),
                HasSubstr("changed after the WAD was loaded"));
}

TEST(CompatibleAudio, PickersOfferWhatMatchesTheirReferences)
{
    const Bytes junk("not audio");
    const VXMWAD wad = playablePackage().addingFiles({{"music/short.m4a", toneM4a(10)},
                                                      {"music/junk.m4a", junk},
                                                      {"sfx/long.m4a", toneM4a(5000)},
                                                      {"sfx/mono.m4a", toneM4a(10, {48'000, 1})},
                                                      {"sfx/junk.m4a", junk}});
    const auto matching = ElementsAre("drone.m4a", "fight.m4a", "idle.m4a");
    EXPECT_THAT(names(compatibleLevelMusicPaths(wad)), matching);
    EXPECT_THAT(names(compatibleGameMusicPaths(wad, GameMusicRole::menu)), matching);
    EXPECT_THAT(names(compatibleGameMusicPaths(wad, GameMusicRole::drone)), matching);
    EXPECT_THAT(names(compatibleSoundEffectPaths(wad)), ElementsAre("beep.m4a", "long.m4a"));

    const VXMWAD unassigned = wad.replacingCampaign(VXMMap{});
    EXPECT_EQ(compatibleLevelMusicPaths(unassigned).size(), 5);
    EXPECT_EQ(compatibleGameMusicPaths(unassigned, GameMusicRole::menu).size(), 4);
    EXPECT_EQ(compatibleGameMusicPaths(unassigned, GameMusicRole::drone).size(), 4);
    EXPECT_EQ(compatibleSoundEffectPaths(unassigned).size(), 3);

    const VXMWAD unreadable = wad.addingFiles({{"music/drone.m4a", junk}, {"music/idle.m4a", junk}});
    EXPECT_EQ(compatibleLevelMusicPaths(unreadable).size(), 5);
    EXPECT_THAT(compatibleGameMusicPaths(unreadable, GameMusicRole::menu), IsEmpty());
    EXPECT_THAT(compatibleGameMusicPaths(unreadable, GameMusicRole::drone), IsEmpty());
}

}  // namespace
}  // namespace vxm::test
