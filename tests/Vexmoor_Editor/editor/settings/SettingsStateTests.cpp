#include "Vexmoor_Editor/editor/document/Edits.h"
#include "Vexmoor_Editor/editor/settings/FontSample.h"
#include "Vexmoor_Editor/editor/settings/HudItems.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/settings/SoundCueInput.h"
#include "Vexmoor_Editor/editor/settings/SoundEffectAssignmentGroup.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"

#include <QRect>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using namespace test;
using testing::ElementsAre;

std::vector<std::string> ids(const std::vector<SoundEffectAssignment>& assignments)
{
    std::vector<std::string> result;
    for (const SoundEffectAssignment& assignment : assignments)
        result.push_back(assignment.target.id());
    return result;
}

TEST(SoundEffectAssignments, GroupTheSlotsInTheOrderThatCountsTheirUses)
{
    VXMMap map = sampleCampaign();
    map.mobs.edit()[1].soundEffects = {"beep", std::nullopt, "beep"};
    const auto groups = SoundEffectAssignmentGroup::groups(map);

    std::vector<std::string> titles;
    for (const auto& group : groups)
        titles.push_back(group.title);
    EXPECT_THAT(titles, ElementsAre("Interface", "Kestrix", "Scout", "Turret", "Energy", "Health", "Fragment"));

    const auto assignments = SoundEffectAssignmentGroup::flattenedAssignments(groups);
    std::vector<SoundEffectAssignment> beeping;
    std::ranges::copy_if(assignments, std::back_inserter(beeping),
                         [](const auto& assignment) { return assignment.soundEffectID == Identifier("beep"); });
    std::vector<std::string> expected;
    for (const auto& target : soundEffectAssignmentTargets(map, "beep"))
        expected.push_back(target.id());
    EXPECT_EQ(ids(beeping), expected);
    EXPECT_THAT(ids(groups[3].assignments), ElementsAre("mob:turret:fire", "mob:turret:hit", "mob:turret:death"));
    EXPECT_EQ(groups[3].assignments[1].soundEffectID, std::nullopt);

    // Play needs the tank's and the powerups' sounds, and nothing else.
    for (const auto& assignment : assignments) {
        const bool needed =
            assignment.target.id().starts_with("kestrix:") || assignment.target.id().starts_with("powerup:");
        EXPECT_EQ(assignment.required, needed) << assignment.target.id();
        EXPECT_EQ(assignedSoundEffect(map, assignment.target), assignment.soundEffectID);
    }
    EXPECT_EQ(assignedSoundEffect(map, SoundEffectAssignmentTarget::mob("gone", MobSoundRole::fire)), std::nullopt);
}

TEST(HudItems, MapEverySpriteToItsCellAndBack)
{
    struct Case {
        HudItem item;
        Int index;
        std::optional<MapAtlasOrigin> origin;
    };
    const Case cases[] = {
        {HudItem::key, 0, MapAtlasOrigin{0, 0}},
        {HudItem::key, 5, MapAtlasOrigin{16, 16}},
        {HudItem::key, 15, MapAtlasOrigin{48, 48}},
        {HudItem::key, 16, std::nullopt},
        {HudItem::key, -1, std::nullopt},
        {HudItem::flagMissing, 2, MapAtlasOrigin{32, 0}},
        {HudItem::flagCollected, 0, MapAtlasOrigin{0, 0}},
        {HudItem::flagCollected, 3, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(spriteOrigin(test.item, test.index), test.origin) << title(test.item) << " " << test.index;
        if (test.origin) {
            EXPECT_EQ(spriteIndex(test.item, *test.origin), test.index);
        }
    }
    EXPECT_EQ(spriteTitles(HudItem::key).size(), 16u);
    EXPECT_EQ(spriteTitles(HudItem::key)[2], "2 · Pickup");
    EXPECT_EQ(spriteTitles(HudItem::flagMissing).size(), 3u);

    // A cell beyond the atlas gives an index that validation refuses, instead of wrapping into the atlas.
    for (const auto& [item, cell] :
         {std::pair{HudItem::key, MapAtlasOrigin{64, 0}}, std::pair{HudItem::flagMissing, MapAtlasOrigin{0, 16}},
          std::pair{HudItem::flagMissing, MapAtlasOrigin{48, 0}}}) {
        const GameplayHUDItemConfiguration configured{.spriteIndex = spriteIndex(item, cell)};
        EXPECT_NE(errorText([&] { configured.validate("item", spriteRange(item)); }), "") << title(item);
    }
}

TEST(HudItems, TheKeyIsPreviewedInTheChosenKeyWallOrElseTheFirst)
{
    VXMMap map = sampleCampaign();
    EXPECT_EQ(previewedKeyWall(map, std::nullopt)->id, Identifier("gate"));
    map.tiles.edit().push_back({.id = "vault",
                                .displayName = "Vault",
                                .imagePath = WADImagePath::fromLeafName("vault.png"),
                                .source = MapTileSource::keyWall()});
    EXPECT_EQ(previewedKeyWall(map, Identifier("vault"))->id, Identifier("vault"));
    EXPECT_EQ(previewedKeyWall(map, Identifier("wall"))->id, Identifier("gate"));
    EXPECT_EQ(hudAtlasImage(map, HudItem::key, Identifier("vault")), WADImagePath::fromLeafName("vault.png"));
    EXPECT_EQ(hudAtlasImage(map, HudItem::flagMissing, std::nullopt), WADImagePath::fromLeafName("flag.png"));

    std::erase_if(map.tiles.edit(),
                  [](const MapTile& tile) { return tile.source.kind == MapTileSource::Kind::keyWall; });
    EXPECT_EQ(previewedKeyWall(map, Identifier("vault")), nullptr);
    EXPECT_EQ(hudAtlasImage(map, HudItem::key, std::nullopt), std::nullopt);
}

TEST(CompatibleFiles, AreFoundAgainOnlyWhenWhatDecidesThemChanges)
{
    VXMMap campaign = withRequiredAudio(smallCampaign());
    VexmoorMapDocument document(placeholderPackage(campaign, {{"music/short.m4a", toneM4a(600)}}));
    auto menu = gameMusicCandidates(GameMusicRole::menu);
    auto levels = levelMusicCandidates();

    const auto names = [](const std::vector<WADMusicPath>& paths) {
        std::vector<std::string> result;
        for (const auto& path : paths)
            result.push_back(path.leafName());
        return result;
    };
    EXPECT_THAT(names(menu(document)), ElementsAre("drone.m4a", "fight.m4a", "idle.m4a"));
    EXPECT_THAT(names(levels(document)), ElementsAre("drone.m4a", "fight.m4a", "idle.m4a"));

    edits::setMusicMixLevel(document, AudioMixLevel::clamped(55), GameMusicRole::menu);
    menu(document);
    levels(document);
    EXPECT_EQ(menu.findCount(), 1);
    EXPECT_EQ(levels.findCount(), 1);

    // Without a drone there is nothing to match: every file is offered.
    edits::setMusicAsset(document, std::nullopt, GameMusicRole::drone);
    EXPECT_THAT(names(menu(document)), ElementsAre("drone.m4a", "fight.m4a", "idle.m4a", "short.m4a"));
    EXPECT_THAT(names(levels(document)), ElementsAre("drone.m4a", "fight.m4a", "idle.m4a", "short.m4a"));
    EXPECT_EQ(menu.findCount(), 2);
}

TEST(SoundCueInput, RefusesWhatTheGameWouldRefuse)
{
    VXMMap map = sampleCampaign();
    map.soundEffects.edit().push_back({"click", "Click", WADSoundEffectPath::fromLeafName("click.m4a")});
    const auto beep = WADSoundEffectPath::fromLeafName("beep.m4a");

    struct Case {
        std::string name;
        std::optional<WADSoundEffectPath> asset;
        std::optional<Identifier> edited;
        InputProblem expected;
    };
    const Case cases[] = {
        {"Sound Effect 3", beep, std::nullopt, std::nullopt},
        {"  ", beep, std::nullopt, "Display name must not be empty."},
        {" BEEP ", beep, std::nullopt, "Sound-effect names must be unique ignoring case."},
        {"beep", beep, "click", "Sound-effect names must be unique ignoring case."},
        {"beep", beep, "beep", std::nullopt},
        {"Boop", std::nullopt, std::nullopt, "Select a sound file."},
    };
    for (const Case& test : cases) {
        const SoundCueInput input{test.name, test.asset};
        EXPECT_EQ(input.validationMessage(map, test.edited), test.expected) << test.name;
    }

    const SoundCueInput fresh = SoundCueInput::newCue(map, {beep});
    EXPECT_EQ(fresh.displayName, "Sound Effect 3");
    EXPECT_EQ(fresh.asset, beep);
    EXPECT_EQ(SoundCueInput{.mixLevel = 79.6}.validatedMixLevel().rawValue(), 80);
}

TEST(FontSample, DrawsTheTextOfAFontHalfAnEmInsideItsEdgesAndNothingForOtherBytes)
{
    const QImage sample = fontSample(placeholderFont(), {"MANAGER:", "Hi"}, 16, Qt::white);
    ASSERT_FALSE(sample.isNull());
    EXPECT_GE(sample.height(), 32 + 16);
    // The ink's bounds: none touches the frame that the page draws around the sample.
    QRect inked;
    for (int y = 0; y < sample.height(); ++y) {
        for (int x = 0; x < sample.width(); ++x) {
            if (qAlpha(sample.pixel(x, y)) > 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_GE(inked.left(), 8);
    EXPECT_GE(inked.top(), 8);
    EXPECT_LE(inked.right(), sample.width() - 1 - 8);
    EXPECT_LE(inked.bottom(), sample.height() - 1 - 8);
    EXPECT_TRUE(fontSample(solidPng(4, 4), {"A"}, 16, Qt::white).isNull());
}

}  // namespace
}  // namespace vxm
