#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "tests/Vexmoor_Editor/editor/document/DocumentFixture.h"

namespace vxm::test {
namespace {

using namespace testing;
using DefinitionEdits = DocumentFixture;

TEST_F(DefinitionEdits, ABatchOfTilesIsAppendedWholeOrNotAtAll)
{
    const auto add = [&](const std::vector<TileBatchItem>& items) {
        return edits::addStaticTiles(document, image("sprites.png"), items, true, false);
    };
    EXPECT_REFUSED(add({}), "Select at least one 16x16 atlas cell.");
    EXPECT_REFUSED(add({{0, 0, "Crate"}, {16, 0, " "}}), HasSubstr("displayName"));

    const std::vector<Identifier> ids = add({{0, 0, "Crate"}, {16, 0, " Drum\n"}});
    ASSERT_EQ(ids.size(), 2);
    EXPECT_THAT(ids[0].str(), MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(campaign().tiles.back(),
              (MapTile{ids[1], "Drum", image("sprites.png"), MapTileSource::staticTile(16, 0), true, false}));
}

TEST_F(DefinitionEdits, ADuplicateFollowsItsSourceUnderAFreeName)
{
    edits::duplicateTile(document, "wall");
    const Identifier second = edits::duplicateTile(document, "wall");
    EXPECT_EQ(campaign().tiles[1].id, second);
    EXPECT_EQ(campaign().tiles[1].displayName, "Wall Copy 2");
    EXPECT_EQ(campaign().tiles[2].displayName, "Wall Copy");
    EXPECT_REFUSED(edits::duplicateTile(document, "door"), Not(IsEmpty()));
    EXPECT_REFUSED(edits::duplicateMob(document, "ghost"), "Unknown mob ID: ghost.");

    edits::updatePersona(document, "driver", "Persona 3", campaign().personas[0].configuration);
    EXPECT_EQ(nextPersonaName(campaign()), "Persona 4");
    EXPECT_EQ(nextMobName(campaign()), "Mob 3");
}

TEST_F(DefinitionEdits, RemovalNamesTheFirstUse)
{
    EXPECT_REFUSED(edits::removeTile(document, "door"), "Tile door is placed in Level 1 at 2,0.");
    EXPECT_REFUSED(edits::removeMob(document, "chaser"), "Mob chaser is spawned in Level 1 at 6,2.");
    EXPECT_REFUSED(edits::removeMob(document, "turret"),
                   "Mob turret is spawned by trigger 00000000-0000-0007-0000-000000000007 in Level 1 at 0,4.");
    EXPECT_REFUSED(edits::removePowerup(document, "health"), "Powerup health is placed in Level 1 at 0,3.");
    EXPECT_REFUSED(edits::removePersona(document, "sentry"),
                   "Persona sentry cannot be removed because it is used by Turret.");

    edits::replaceMobReferences(document, "turret", "chaser");
    EXPECT_EQ(level().triggers[0].action.spawns()[0], (MapTriggerSpawn{"chaser", {0, 4}, MapFacing::left}));
    edits::removeMob(document, "turret");
    edits::removePersona(document, "sentry");
    EXPECT_EQ(campaign().personas.size(), 1);
}

TEST_F(DefinitionEdits, PlacedKeysNeedAKeyWall)
{
    open({{"images/vault.png", solidPng(64, 64)}});
    EXPECT_REFUSED(edits::replaceTouchWall(document, "door", image("vault.png"), "Door", true), HasSubstr("2,0"));
    EXPECT_REFUSED(edits::replaceTileReferences(document, "door", "gate"), StartsWith("A key-wall definition"));
    EXPECT_REFUSED(edits::replaceTileReferences(document, "laser", "ghost"), "Unknown tile ID: ghost.");

    const Identifier vault = edits::addKeyWall(document, image("vault.png"), "Vault", false);
    edits::replaceTileReferences(document, "door", vault);
    EXPECT_EQ(level(0).entities[0], MapEntityPlacement::key(vault, {2, 0}));
    EXPECT_THAT(level(1).referencedTileIDs(), UnorderedElementsAre(vault, Identifier("decal")));
}

TEST_F(DefinitionEdits, ASoundEffectGoesOnlyOnceNoSlotHoldsIt)
{
    const auto beep = WADSoundEffectPath::fromLeafName("beep.m4a");
    const Identifier click = edits::addSoundEffect(document, " Click ", beep, {});
    using Target = SoundEffectAssignmentTarget;
    const std::vector slots{Target::interface(GameInterfaceSoundRole::back), Target::kestrix(KestrixSoundRole::hit),
                            Target::mob("turret", MobSoundRole::death), Target::powerup("health")};
    for (const Target& slot : slots)
        edits::assignSoundEffect(document, click, slot);
    EXPECT_EQ(soundEffectAssignmentTargets(campaign(), click), slots);
    EXPECT_REFUSED(edits::removeSoundEffect(document, click),
                   "Sound effect Click cannot be removed because it has 4 uses.");
    EXPECT_REFUSED(edits::assignSoundEffect(document, "ghost", slots[0]), HasSubstr("ghost"));

    for (const Target& slot : slots)
        edits::assignSoundEffect(document, std::nullopt, slot);
    edits::removeSoundEffect(document, click);
    EXPECT_TRUE(document.wad().containsFile(beep.rawValue()));
}

TEST_F(DefinitionEdits, NewlyAssignedAudioMustMatchTheRest)
{
    open({{"music/short.m4a", toneM4a(4'000)}, {"sfx/mono.m4a", toneM4a(2'000, {44'100, 1})}});
    const auto mono = WADSoundEffectPath::fromLeafName("mono.m4a");
    EXPECT_REFUSED(edits::setMusicAsset(document, WADMusicPath::fromLeafName("short.m4a"), GameMusicRole::menu),
                   HasSubstr("music/short.m4a"));
    EXPECT_REFUSED(edits::addSoundEffect(document, "Mono", mono, {}), HasSubstr("sfx/mono.m4a"));
    edits::replaceSoundEffect(document, "beep", "Beep", mono, {});
}

TEST_F(DefinitionEdits, TheMessageBoxMustDecodeAt24By24)
{
    open({{"images/wide.png", solidPng(32, 24)}, {"images/cut.png", pngHeader(24, 24)}});
    const auto choose = [&](std::string_view name) { edits::setGameplayConfiguration(document, {image(name)}); };
    EXPECT_REFUSED(choose("wide.png"), HasSubstr("must be exactly 24x24 pixels; image 'images/wide.png' is 32x24."));
    EXPECT_REFUSED(choose("cut.png"), HasSubstr("PNG"));
    EXPECT_REFUSED(edits::importWADAssets(document, {{{WADAssetCategory::images, "message-box.png", solidPng(8, 8)}}}),
                   HasSubstr("is 8x8."));
    EXPECT_THAT(managerMessageBoxImagePaths(document),
                AllOf(Contains(image("clock.png")), Not(Contains(AnyOf(image("wide.png"), image("cut.png"))))));
    choose("clock.png");
    EXPECT_EQ(campaign().gameplay.managerMessageBoxImagePath, image("clock.png"));
}

}  // namespace
}  // namespace vxm::test
