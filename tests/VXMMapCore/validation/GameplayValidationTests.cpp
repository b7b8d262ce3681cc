#include "VXMMapCore/validation/MapValidation.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlayableCampaigns.h"
#include "tests/support/SampleCampaigns.h"

#include <gmock/gmock.h>

#include <thread>

namespace vxm {
namespace {

using Entity = MapEntityPlacement;

/// A change to a valid campaign, and a piece of the error it causes; none when the campaign stays valid.
struct Case {
    std::function<void(VXMMap&)> change;
    std::string_view error;
};

VXMMap validCampaign()
{
    return test::playableCampaign({test::drawnLevel({"S.#..", "cFB.E", "hk#.."})});
}

std::string validationError(const VXMMap& map)
{
    static const VXMWAD images =
        test::packageWithImages(validCampaign()).addingFiles({{"images/text.png", Bytes("not an image")}});
    return test::errorText([&] { return validateForGameplay(map, images); });
}

void check(std::initializer_list<Case> cases)
{
    for (const auto& [change, error] : cases) {
        VXMMap map = validCampaign();
        ASSERT_EQ(validationError(map), "");
        change(map);
        if (error.empty())
            EXPECT_EQ(validationError(map), "");
        else
            EXPECT_THAT(validationError(map), testing::HasSubstr(error));
    }
}

WADImagePath image(std::string_view name)
{
    return WADImagePath::fromLeafName(name);
}

template <class Definition>
Definition& edit(SharedList<Definition>& list, Identifier id)
{
    return *std::ranges::find(list.edit(), id, &Definition::id);
}

template <class Definition>
Definition& duplicate(SharedList<Definition>& list, Identifier id)
{
    const Definition copy = edit(list, id);
    return list.edit().emplace_back(copy);
}

MapMobileMobConfiguration& driving(VXMMap& map)
{
    return *edit(map.personas, "driver").configuration.archetype.mobile;
}

MapLevel& level(VXMMap& map)
{
    return map.levels.edit(0);
}

Case adding(MapPlacement placement, std::string_view error)
{
    return {[=](VXMMap& map) { level(map).placements.edit().push_back(placement); }, error};
}

Case adding(Entity entity, std::string_view error)
{
    return {[=](VXMMap& map) { level(map).entities.edit().push_back(entity); }, error};
}

TEST(GameplayValidation, AcceptsADefinitionOfEveryKind)
{
    const VXMMap map = test::sampleCampaign();
    const PackageFiles files = test::playableCampaignImages();
    InMemoryMapImageSource source;
    for (const WADImagePath& path : referencedImagePaths(map))
        source.images[path] = files.at(path == image("laser.png") ? "images/laser.png" : "images/wall.png");
    EXPECT_EQ(test::errorText([&] { return validateForGameplay(map, source); }), "");
}

TEST(GameplayValidation, ChecksSettingsSoundsAndImages)
{
    check({
        {[](VXMMap& m) { m = {.schemaVersion = 44}; }, "Unsupported map schema version 44."},
        {[](VXMMap& m) { m.gameplay.hud.key.spriteIndex = 15; }, ""},
        {[](VXMMap& m) { m.gameplay.hud.flagCollected.spriteIndex = 3; }, "gameplay.hud.flagCollected.spriteIndex"},
        {[](VXMMap& m) { m.kestrix.healthCapacity = 0; }, "kestrix.healthCapacity"},
        {[](VXMMap& m) { edit(m.soundEffects, "beep").id = "   "; }, "soundEffects[0].id: ID must not be empty."},
        {[](VXMMap& m) { duplicate(m.soundEffects, "beep"); }, "[1].id: Duplicate sound-effect ID 'beep'."},
        {[](VXMMap& m) { edit(m.soundEffects, "beep").displayName = " Beep"; }, "nonempty and trimmed."},
        {[](VXMMap& m) {
             duplicate(m.soundEffects, "beep") = {"Beep", "BEEP", m.soundEffects[0].asset};
         },
         "unique ignoring case."},
        {[](VXMMap& m) { m.gameAudio.interface.back = m.kestrix.soundEffects.hit = ""; },
         "gameAudio.interface.back: Unknown sound-effect definition ID ''."},
        {[](VXMMap& m) { edit(m.mobs, "turret").soundEffects.death = "x"; }, "mobs[1].soundEffects.death"},
        {[](VXMMap& m) { edit(m.powerups, "fragment").pickupSoundEffectID = "x"; }, "powerups[1].pickupSoundEffectID"},
        {[](VXMMap& m) { level(m).floorImagePath = image("z.png"); }, "The WAD is missing image images/z.png."},
        {[](VXMMap& m) { edit(m.mobs, "turret").imagePath = image("text.png"); }, "not a valid PNG: images/text.png."},
    });
}

TEST(GameplayValidation, ChecksTilesAndPowerups)
{
    check({
        {[](VXMMap& m) { duplicate(m.tiles, "wall"); }, "Duplicate tile ID: wall."},
        {[](VXMMap& m) {
             edit(m.tiles, "decal") = {"", "\n", image("wall.png")};
         },
         "displayName for tiles[1]"},
        {[](VXMMap& m) { edit(m.tiles, "wall").collidable = false; }, "for tile wall: Vision-blocking tiles"},
        {[](VXMMap& m) { edit(m.tiles, "wall").source = MapTileSource::staticTile(48, 48); }, ""},
        {[](VXMMap& m) { edit(m.tiles, "wall").source = MapTileSource::staticTile(48, 49); },
         "tile source rectangle exceeds the image height."},
        {[](VXMMap& m) { edit(m.tiles, "wall").imagePath = image("laser.png"); },
         "Autotile images must be exactly 64x64 pixels; image 'images/laser.png' is 64x16."},
        {[](VXMMap& m) { edit(m.tiles, "laser").imagePath = image("sprites.png"); },
         "16-pixel-wide frames; image 'images/sprites.png' is 48x16."},
        {[](VXMMap& m) { edit(m.tiles, "laser").blocksVision = true; }, "Laser blocks must not block vision."},
        {[](VXMMap& m) { duplicate(m.tiles, "door").id = "door2"; }, "only one key-wall definition."},
        {[](VXMMap& m) { duplicate(m.tiles, "gate").id = "gate2"; }, "only one touch-wall definition."},
        {[](VXMMap& m) { duplicate(m.powerups, "health"); }, "Duplicate powerup ID: health."},
        {[](VXMMap& m) { edit(m.powerups, "health").x = intMax; }, "powerup source rectangle exceeds the image width."},
        {[](VXMMap& m) { edit(m.powerups, "health").effect.amount = 0; }, "Restoration amount must be 1 or greater."},
    });
}

TEST(GameplayValidation, ChecksPersonasAndMobsAsTheGameWillUseThem)
{
    check({
        {[](VXMMap& m) { edit(m.personas, "sentry").id = ""; }, "persona personas[1]: ID must not be empty."},
        {[](VXMMap& m) { duplicate(m.personas, "sentry"); }, "Duplicate mob persona ID: sentry."},
        {[](VXMMap& m) { driving(m).patrolRadius = 2.5; }, "Patrol radius must be a whole number"},
        {[](VXMMap& m) { driving(m).patrolRadius = driving(m).standoffDistance = 0; }, ""},
        {[](VXMMap& m) { driving(m).visionConeDegrees = 361; }, "Vision cone must be between"},
        {[](VXMMap& m) { driving(m).fireWhileRetreating = true; }, "requires the reverse maneuver."},
        {[](VXMMap& m) { driving(m).standoffDistance = 8; }, "mob chaser: Effective standoff distance"},
        {[](VXMMap& m) { driving(m).chaseSpeed = 1e160; }, "Chase speed must be a finite number"},
        {[](VXMMap& m) { driving(m).patrolSpeed = 1e-170; }, "Patrol speed must be a finite number"},
        {[](VXMMap& m) { driving(m).turnRate = 5e-324; }, "Turn rate must be a finite number"},
        {[](VXMMap& m) { edit(m.mobs, "chaser").configuration.hitboxRadius = 1e308; }, "Hitbox radius must be"},
        {[](VXMMap& m) { edit(m.mobs, "chaser").configuration.spreadDegrees = 45.5; }, "Spread must be between"},
        {[](VXMMap& m) { edit(m.mobs, "chaser").configuration.firingRange = 10; }, ""},
        {[](VXMMap& m) { edit(m.mobs, "chaser").personaID = "ghost"; }, "Unknown persona ID 'ghost'."},
        {[](VXMMap& m) { edit(m.mobs, "chaser").aiModifiers.setPercentage(-25, MapMobAIParameter::visionDistance); },
         "Firing range must not exceed the effective vision distance."},
    });
}

TEST(GameplayValidation, ChecksLevelsAndTheirPlacements)
{
    check({
        {[](VXMMap& m) { m.levels = {}; }, "A map must contain at least one level."},
        {[](VXMMap& m) { m.levels.append({.id = m.levels[0].id}); }, "Duplicate level ID"},
        {[](VXMMap& m) { m.levels.append({}); }, "width for levels[1]: Width must be 1 or greater."},
        {[](VXMMap& m) { level(m).width = level(m).height = intMax; }, ""},
        {[](VXMMap& m) { level(m).parTime = 0; }, "PAR time must be"},
        {[](VXMMap& m) {
             level(m).startCell = {-1, 0};
         },
         "The starting tile at -1,0 in levels[0] is outside"},
        {[](VXMMap& m) {
             level(m).exitCell = {0, 3};
         },
         "The exit tile at 0,3 in levels[0] is outside"},
        {[](VXMMap& m) { level(m).briefingText = " \n"; }, "Briefing text must be absent instead of empty."},
        {[](VXMMap& m) { level(m).onLevelStartManagerMessage = "manager: hi"; }, "Author only the message body"},
        {[](VXMMap& m) {
             level(m).triggers = {{{0, 1}, {{intMax, intMax}, {intMin, 0}}, {}}};
         },
         "is outside the level bounds."},
        {[](VXMMap& m) {
             level(m).triggers = {{{0, 1}, {{3, 0}}, MapTriggerAction::managerMessage("A")}, {{0, 2}, {{3, 0}}, {}}};
         },
         "0001 and 00000000-0000-0000-0000-000000000002 overlap at 3,0 in levels[0]."},
        adding(MapPlacement{"x", 9, 9}, "Unknown tile ID x for placements[3] cell 9,9 in levels[0]."),
        adding(MapPlacement{"wall", 5, 0}, "X must be inside the level bounds."),
        adding(MapPlacement{"decal", 2, 0}, "Duplicate map placement"),
        adding(MapPlacement{"door", 3, 1}, ""),
        adding(MapPlacement{"wall", 3, 1}, "placements[1] cell 2,1 in levels[0]: Breach panels must replace one cell"),
        adding(MapPlacement{"laser", 4, 0, MapPlacementRole::breachPanel},
               "require a collidable static tile or autotile."),
    });
}

TEST(GameplayValidation, ChecksEntities)
{
    check({
        adding(Entity::mob("turret", {1, 1}, MapFacing::up), ""),
        adding(Entity::mob("x", {9, 9}, MapFacing::up), "Unknown mob ID x for spawn at 9,9"),
        adding(Entity::mob("turret", {0, 1}, MapFacing::up), "Duplicate mob spawn at 0,1"),
        adding(Entity::mob("turret", {2, 1}, MapFacing::up), "The mob spawn at 2,1 in levels[0] is on a collidable"),
        adding(Entity::flag({1, 1}), "Duplicate flag at 1,1"),
        adding(Entity::flag({5, 1}), "The flag at 5,1 in levels[0] is outside"),
        adding(Entity::powerup("health", {2, 0}), "The powerup health at 2,0 in levels[0] is on a collidable"),
        adding(Entity::key("door", {0, 2}), "Multiple pickups occupy 0,2"),
        adding(Entity::key("gate", {3, 0}), "Unknown key-wall ID gate"),
    });
}

TEST(GameplayValidation, ALevelThatPassedIsCheckedAgainWhenItsDefinitionsChange)
{
    check({
        {[](VXMMap& m) { edit(m.tiles, "wall").id = "other"; }, "Unknown tile ID wall"},
        {[](VXMMap& m) { edit(m.mobs, "chaser").id = "other"; }, "Unknown mob ID chaser"},
        {[](VXMMap& m) { edit(m.powerups, "health").id = "other"; }, "Unknown powerup ID health"},
    });
}

TEST(GameplayValidation, ThreadsCanValidateCopiesThatShareLevels)
{
    const VXMMap shared = validCampaign();
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (Int round = 0; round < 400; ++round) {
                VXMMap map = shared;
                map.levels.append({.width = 1, .height = round % 2});
                EXPECT_EQ(validationError(map).empty(), round % 2 == 1);
            }
        });
    }
}

}  // namespace
}  // namespace vxm
