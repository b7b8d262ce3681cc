#include "Platform/base/Random.h"
#include "VXMMapCore/codec/LevelCodec.h"
#include "VXMMapCore/codec/ManifestCodec.h"
#include "VXMMapCore/codec/MobCodec.h"
#include "VXMMapCore/codec/TriggerCodec.h"
#include "VXMMapCore/editing/LevelEditor.h"
#include "VXMMapCore/editing/MapEditing.h"
#include "tests/support/ErrorText.h"
#include "tests/support/SampleCampaigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <ranges>

namespace vxm {
namespace {

using test::errorText;

/// Every key of the file format, written by hand.
constexpr std::string_view manifest = R"({
"id": "0A1B2C3D-0000-4000-8000-000000000001", "schemaVersion": 45, "terminalFont": "fonts/a.ttf",
"tiles": [
  {"id": "wall", "displayName": "Wall", "imagePath": "images/a.png", "collidable": true, "blocksVision": true,
   "kind": "static", "x": 16, "y": 32},
  {"id": "beam", "displayName": "Beam", "imagePath": "images/b.png", "collidable": true, "blocksVision": false,
   "kind": "laser"}],
"personas": [
  {"id": "rover", "displayName": "Rover", "configuration": {"kind": "mobile", "initialState": "patrol",
   "targetLossBehavior": "returnToPost", "movementStyle": "reckless", "patrolRadius": 1, "patrolDwell": 2,
   "giveUpTime": 3, "patrolSpeed": 4, "chaseSpeed": 5, "standoffDistance": 6, "retreatPreference": "eager",
   "retreatManeuver": "reverse", "fireWhileRetreating": true, "reverseSpeed": 7, "visionConeDegrees": 8,
   "turnRate": 9, "visionDistance": 10, "acquisitionDelay": 0.5}},
  {"id": "post", "displayName": "Post", "configuration": {"kind": "turret", "visionDistance": 8, "acquisitionDelay": 1}}],
"mobs": [
  {"id": "scout", "displayName": "Scout", "imagePath": "images/a.png", "x": 0, "y": 16, "personaID": "rover",
   "aiModifiers": {"turnRate": -25}, "soundEffects": {"fire": "beep", "hit": null, "death": null},
   "configuration": {"kind": "mobile", "hitPoints": 1, "firingRange": 2, "fireInterval": 3, "spreadDegrees": 4,
   "hitboxRadius": 5}}],
"powerups": [
  {"id": "cell", "displayName": "Cell", "imagePath": "images/a.png", "x": 0, "y": 16, "pickupSoundEffectID": null,
   "effect": {"kind": "restoreEnergy", "amount": 2}}],
"soundEffects": [{"id": "beep", "displayName": "Beep", "asset": "sfx/ui/beep.m4a", "mixLevel": 80}],
"levels": [
  {"id": "0A1B2C3D-0000-4000-8000-000000000002", "width": 8, "height": 6, "parTime": 32.3, "survivorCount": 1000,
   "floorImagePath": null, "idleMusicPath": "music/a.m4a", "fightMusicPath": "music/b.m4a",
   "startCell": {"x": 1, "y": 2}, "exitCell": {"x": 3, "y": 4}, "briefingText": "", "onLevelStartManagerMessage": "Go",
   "placements": [{"tileID": "wall", "x": 0, "y": 1, "role": "breachPanel"}],
   "entities": [{"kind": "mob", "x": 1, "y": 2, "mobID": "scout", "facing": "upLeft"}, {"kind": "flag", "x": 1, "y": 2},
     {"kind": "powerup", "x": 1, "y": 2, "powerupID": "cell"}, {"kind": "key", "x": 1, "y": 2, "keyWallID": "gate"}],
   "triggers": [
     {"id": "0A1B2C3D-0000-4000-8000-000000000003", "cells": [{"x": 5, "y": 0}, {"x": 0, "y": 1}],
      "action": {"type": "enemySpawns", "spawns": [{"mobID": "scout", "x": 1, "y": 2, "facing": "down"}]}},
     {"id": "0A1B2C3D-0000-4000-8000-000000000004", "cells": [], "action": {"type": "managerMessage", "message": "Hi"}}]}],
"gameplay": {"managerMessageBoxImagePath": "images/message-box.png", "hud": {"key": {"spriteIndex": 3, "alpha": 0.75},
  "flagMissing": {"spriteIndex": 2, "alpha": 0.75}, "flagCollected": {"spriteIndex": 1, "alpha": 0.75}}},
"kestrix": {"healthCapacity": 10, "energyCapacity": 5, "forwardSpeed": 4.5, "reverseSpeed": 3, "turnSpeed": 180,
  "throttleRampDuration": 0.15, "fireInterval": 0.4, "projectileDamage": 1, "projectileSpeed": 18,
  "collisionRadius": 0.4375, "soundEffects": {"fire": null, "hit": null, "death": null}},
"gameAudio": {"menu": {"asset": null, "mixLevel": 20}, "drone": {"asset": "music/c.m4a", "mixLevel": 30},
  "interface": {"focus": null, "activate": null, "back": "beep", "increment": null, "decrement": null, "destructive": null}}
})";

/// From a member's path, such as "levels/0/width", to its new JSON text; an empty text removes the member.
using Changes = std::map<std::string, std::string>;

void copy(JsonWriter& writer, JsonValue value, const std::string& prefix, const Changes& changes);

void copyMembers(JsonWriter& writer, JsonObject object, const std::string& prefix, const Changes& changes)
{
    for (const auto& [key, value] : object) {
        const std::string path = prefix + std::string(key);
        if (!changes.contains(path))
            copy(writer.key(key), value, path + "/", changes);
    }
    for (const auto& [path, json] : changes) {
        if (json.empty() || !path.starts_with(prefix) || path.substr(prefix.size()).contains('/'))
            continue;
        const JsonReader replacement(json);
        copy(writer.key(path.substr(prefix.size())), replacement.root(), {}, {});
    }
}

void copy(JsonWriter& writer, JsonValue value, const std::string& prefix, const Changes& changes)
{
    int index = 0;
    const auto copyElement = [&](JsonValue element) {
        copy(writer, element, fmt::format("{}{}/", prefix, index++), changes);
    };
    if (value.asObject())
        writer.object([&] { copyMembers(writer, value.object(), prefix, changes); });
    else if (value.asArray())
        writer.array(value.array(), copyElement);
    else if (value.asString())
        writer.string(value.string());
    else if (value.asNumber())
        writer.number(value.number());
    else if (value.asBoolean())
        writer.boolean(value.boolean());
    else
        writer.null();
}

std::string manifestWith(const Changes& changes)
{
    const JsonReader reader(manifest);
    JsonWriter writer;
    copy(writer, reader.root(), {}, changes);
    return writer.take();
}

/// Each change is made below `prefix`, and each text is expected after `lead`.
void expectErrors(const std::string& prefix, const std::string& lead,
                  std::initializer_list<std::pair<Changes, std::string>> cases)
{
    for (const auto& [relativeChanges, expected] : cases) {
        Changes changes;
        for (const auto& [path, json] : relativeChanges)
            changes[prefix + path] = json;
        EXPECT_EQ(errorText([&] { return decodeManifest(manifestWith(changes)); }), lead + expected);
    }
}

TEST(ManifestCodec, ReadsAndWritesEveryKey)
{
    const VXMMap map = decodeManifest(manifest);
    EXPECT_EQ(encodeManifest(map), manifestWith({}));
    EXPECT_EQ(map.gameplay, GameplayConfiguration::defaultConfiguration());
    EXPECT_EQ(map.kestrix, KestrixConfiguration::defaultConfiguration());
    EXPECT_EQ(map.gameAudio.interface.back, "beep");
    EXPECT_EQ(map.tiles[0].source, MapTileSource::staticTile(16, 32));
    EXPECT_EQ(map.mobs[0].configuration, (MapMobDefinitionConfiguration{MapMobArchetype::Kind::mobile, 1, 2, 3, 4, 5}));
    EXPECT_EQ(map.personas[0].configuration.archetype.mobile,
              (MapMobileMobConfiguration{MobInitialState::patrol, MobTargetLossBehavior::returnToPost,
                                         MobMovementStyle::reckless, 1, 2, 3, 4, 5, 6, MobRetreatPreference::eager,
                                         MobRetreatManeuver::reverse, true, 7, 8, 9}));
}

TEST(ManifestCodec, WritesEquivalentSpellingsOneWay)
{
    const std::string loose = manifestWith({
        {"id", R"("0a1b2c3d-0000-4000-8000-000000000001")"},
        {"notes", "1"},
        {"levels/0/exitCell", "null"},
        {"levels/0/entities/1/mobID", R"("scout")"},
        {"levels/0/triggers/0/cells", R"([{"x": 0, "y": 1}, {"x": 5, "y": 0, "z": 1}])"},
        {"kestrix/soundEffects", "{}"},
    });
    EXPECT_EQ(encodeManifest(decodeManifest(loose)), manifestWith({{"levels/0/exitCell", ""}}));
}

TEST(ManifestCodec, RandomCampaignsSurviveUnchanged)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const VXMMap map = test::randomCampaign(seed);
        const std::string text = encodeManifest(map);
        const VXMMap decoded = decodeManifest(text);
        ASSERT_TRUE(decoded == map) << seed;
        ASSERT_EQ(encodeManifest(decoded), text) << seed;
    }
}

TEST(ManifestCodec, ALevelEditedAcrossItsBlocksSurvivesByteForByte)
{
    VXMMap map = test::sampleCampaign();
    const Uuid& levelID = test::sampleLevelID;
    const auto placements = [&]() -> const BlockList<MapPlacement>& { return map.level(levelID)->placements; };
    map.editLevel(levelID).width = 40;
    map.editLevel(levelID).height = 20;
    const std::array tiles{"floor", "wall", "brick"};
    LevelEditor painter(map, levelID);
    for (Int y = 10; y < 20; ++y) {
        for (Int x = 0; x < 40; ++x)
            painter.setTile(tiles[static_cast<std::size_t>(x + y) % tiles.size()], {x, y});
    }
    painter.commit();
    ASSERT_EQ(placements().size(), 403U);

    // Each edit erases, or moves to the end, the item at a multiple of the block size or the one before it, where a
    // freshly cut list starts and ends its blocks; paints on empty cells add to the last block.
    RandomGenerator random(11);
    constexpr auto capacity = static_cast<Int>(BlockList<MapPlacement>::blockCapacity);
    for (int step = 0; step < 150; ++step) {
        const Int size = std::ssize(placements());
        const Int edge = random.integer(1, (size - 1) / capacity) * capacity - random.integer(0, 1);
        const MapCell cell = placements()[static_cast<std::size_t>(edge)].cell();
        switch (random.integer(0, 2)) {
        case 0: removePlacements(map, cell, levelID); break;
        case 1: setTile(map, random.pick(tiles), cell, levelID); break;
        case 2: setTile(map, random.pick(tiles), {random.integer(12, 39), random.integer(0, 9)}, levelID); break;
        }
    }
    std::vector<std::size_t> cuts;
    for (const auto& block : placements().blocks())
        cuts.push_back(block->size());
    ASSERT_GT(placements().size(), 300U);
    ASSERT_TRUE(std::ranges::any_of(cuts | std::views::take(cuts.size() - 1), [&](std::size_t size) {
        return size != BlockList<MapPlacement>::blockCapacity;
    })) << "the edits leave the blocks cut otherwise than a freshly read list";

    const std::string text = encodeManifest(map);
    const VXMMap decoded = decodeManifest(text);
    EXPECT_TRUE(std::ranges::equal(decoded.level(levelID)->placements, placements()));
    EXPECT_TRUE(decoded == map);
    EXPECT_EQ(encodeManifest(decoded), text);

    VXMMap rebuilt = map;
    rebuilt.editLevel(levelID).placements = std::vector(placements().begin(), placements().end());
    EXPECT_EQ(encodeManifest(rebuilt), text);
    rebuilt.editLevel(levelID).placements.set(200, {"wall", 0, 0});
    EXPECT_FALSE(decoded == rebuilt);
}

TEST(ManifestCodec, IgnoresADecimalCommaLocale)
{
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::string expected = manifestWith({});
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // Where it is installed.
    const std::string text = encodeManifest(decodeManifest(manifest));
    std::locale::global(previous);
    EXPECT_EQ(text, expected);
}

TEST(ManifestCodec, RefusesToWriteWhatCouldNotBeRead)
{
    VXMMap map = test::sampleCampaign();
    map.tiles.edit()[4].collidable = false;
    EXPECT_EQ(errorText([&] { return encodeManifest(map); }),
              "Invalid tile field collidable for gate: Key walls must be collidable.");

    map = test::sampleCampaign();
    map.personas.edit()[0].configuration.archetype.mobile->turnRate = infinity;
    EXPECT_THROW(checkEncodable(map), JsonError);
}

TEST(ManifestCodec, FailuresWithoutAFieldAreNotMapErrors)
{
    EXPECT_THROW(decodeManifest("[]"), JsonError);
    const Changes cases = {
        {"schemaVersion", R"("45")"}, {"levels", "null"}, {"tiles", "[1]"}, {"soundEffects/0/mixLevel", "101"}};
    for (const auto& change : cases)
        EXPECT_THROW(decodeManifest(manifestWith({change})), JsonError) << change.first;
}

TEST(ManifestCodec, RootErrors)
{
    expectErrors("", "",
                 {
                     {{{"schemaVersion", "44"}, {"id", ""}},
                      "Unsupported map schema version 44. This build requires schema version 45."},
                     {{{"kestrix", ""}}, "map.json is missing the kestrix key."},
                 });
    expectErrors("", "Invalid map field ",
                 {
                     {{{"id", R"("x")"}, {"tiles", ""}}, "id: Expected a UUID string."},
                     {{{"gameplay", "null"}}, "gameplay: Expected complete gameplay configuration."},
                     {{{"kestrix/soundEffects/fire", "3"}},
                      "kestrix: Expected complete Kestrix gameplay and sound configuration."},
                     {{{"gameAudio/menu/asset", ""}},
                      "gameAudio: Expected complete menu, drone, and interface audio configuration."},
                     {{{"terminalFont", R"("fonts/a.otf")"}},
                      "terminalFont: Expected a TTF leaf path inside the root fonts directory."},
                 });
}

TEST(ManifestCodec, TileErrors)
{
    expectErrors(
        "tiles/1/", "Invalid tile field ",
        {
            {{{"id", "null"}}, "id for tiles[1]: Expected a string."},
            {{{"collidable", "1"}, {"kind", ""}}, "collidable for tiles[1]: Expected true or false."},
            {{{"kind", R"("Static")"}},
             "kind for tiles[1]: Unknown tile kind 'Static'. Expected static, autotile, laser, keyWall, or touchWall."},
            {{{"kind", R"("static")"}}, "x for tiles[1]: Missing required field."},
            {{{"kind", R"("autotile")"}, {"y", "null"}},
             "y for tiles[1]: Autotiles must not define source coordinates."},
            {{{"collidable", "false"}, {"x", "0"}}, "collidable for tiles[1]: Laser blocks must be collidable."},
            {{{"blocksVision", "true"}, {"y", "0"}}, "x for tiles[1]: Laser tiles must not define source coordinates."},
            {{{"blocksVision", "true"}}, "blocksVision for tiles[1]: Laser blocks must not block vision."},
        });
}

TEST(ManifestCodec, LevelErrors)
{
    expectErrors(
        "levels/0/", "Invalid ",
        {
            {{{"width", ""}, {"parTime", "null"}}, "level field width for levels[0]: Missing required field."},
            {{{"survivorCount", "2.5"}}, "level field survivorCount for levels[0]: Expected a representable integer."},
            {{{"floorImagePath", ""}}, "level field floorImagePath for levels[0]: Missing required field."},
            {{{"idleMusicPath", R"("sfx/a.m4a")"}},
             "level field idleMusicPath for levels[0]: Expected an M4A path inside the music directory."},
            {{{"placements", "[1]"}}, "level field placements for levels[0]: Expected an array of placements."},
            {{{"exitCell/y", ""}}, "level field exitCell for levels[0]: Expected a cell with integer x and y."},
            {{{"placements/0/y", ""}},
             "placement field x/y for levels[0].placements[0]: Missing or non-integer value."},
            {{{"placements/0/role", R"("panel")"}},
             "placement field role for levels[0].placements[0]: Unknown placement role 'panel'."},
            {{{"entities/1/kind", R"("Mob")"}, {"entities/1/x", ""}},
             "entity field kind for levels[0].entities[1]: Unknown entity kind 'Mob'."},
            {{{"entities/3/keyWallID", ""}},
             "entity field keyWallID for levels[0].entities[3]: Missing required field."},
        });
}

TEST(ManifestCodec, PlacementTakesTheFirstOfRepeatedKeysAndChecksInOrder)
{
    const JsonReader repeated(
        R"({"x": 1, "role": "breachPanel", "ti\u006CeID": "wall", "y": 2, "x": "a", "extra": 0, "y": 9})");
    EXPECT_EQ(decodePlacement(repeated.root()),
              (MapPlacement{.tileID = "wall", .x = 1, .y = 2, .role = MapPlacementRole::breachPanel}));

    const std::pair<std::string_view, std::string_view> failures[] = {
        {R"({"tileID": 3, "x": "a", "role": "panel"})", "tileID for placement: Missing or non-string value."},
        {R"({"tileID": "wall", "x": 1, "role": "panel"})", "x/y for placement: Missing or non-integer value."},
        {R"({"tileID": "wall", "x": 1, "y": 2.5})", "x/y for placement: Missing or non-integer value."},
        {R"({"tileID": "wall", "x": 1, "y": 2, "role": null, "role": "standard"})",
         "role for placement: Missing or non-string value."},
    };
    for (const auto& [json, expected] : failures) {
        const JsonReader reader(json);
        EXPECT_EQ(errorText([&] { return decodePlacement(reader.root()); }),
                  "Invalid placement field " + std::string(expected))
            << json;
    }
}

TEST(ManifestCodec, TriggerErrors)
{
    const std::string at = " for levels[0].triggers[0]";
    expectErrors(
        "levels/0/triggers/0/", "Invalid trigger field ",
        {
            {{{"cells", R"([{"x": 3, "y": 4}, {"x": 3, "y": 4}])"}, {"action", ""}},
             "cells" + at + ": Trigger cells must be unique; 3,4 appears more than once."},
            {{{"cells/0/y", ""}}, "cells" + at + ": Expected an array of cells with integer x and y."},
            {{{"action", R"("spawn")"}}, "action" + at + ": Expected a trigger action object."},
            {{{"action/type", R"("x")"}, {"extra", "1"}}, "action.type" + at + ": Unknown trigger action type 'x'."},
            {{{"action/message", "1"}, {"action/spawns", "1"}},
             "action.message" + at + ": Unexpected field for trigger action type 'enemySpawns'."},
            {{{"action/spawns", "[1]"}}, "action.spawns" + at + ": Expected an array of enemy spawns."},
            {{{"action/spawns/0/facing", R"("north")"}}, "facing" + at + ".action.spawns[0]: Unknown facing 'north'."},
        });

    const JsonReader alone(R"({"zeta": 1, "alpha": 1, "id": "0A1B2C3D-0000-4000-8000-000000000003", "cells": [],
                               "action": {"type": "enemySpawns", "spawns": []}})");
    EXPECT_EQ(errorText([&] { return decodeTrigger(alone.root()); }),
              "Invalid trigger field alpha for trigger: Unexpected field.");
}

TEST(ManifestCodec, PowerupErrorsSwitchToTheIDAtTheEffect)
{
    expectErrors(
        "powerups/0/", "Invalid powerup field ",
        {
            {{{"y", R"("1")"}}, "y for powerup powerups[0]: Expected an integer."},
            {{{"effect", "null"}}, "effect for powerup cell: Expected a powerup effect object."},
            {{{"effect/kind", R"("heal")"}}, "effect.kind for powerup cell: Unknown powerup effect kind 'heal'."},
            {{{"effect/kind", R"("upgradeFragment")"}},
             "effect.amount for powerup cell: Upgrade fragments must not have an amount."},
            {{{"pickupSoundEffectID", "1"}},
             "pickupSoundEffectID for powerup cell: Expected a sound-effect definition ID or null."},
        });
}

TEST(ManifestCodec, PersonaErrors)
{
    expectErrors(
        "personas/0/", "Invalid mob persona field ",
        {
            {{{"notes", "1"}, {"id", ""}}, "notes for persona personas[0]: Unknown field."},
            {{{"configuration", "[]"}}, "configuration for persona rover: Expected an object."},
            {{{"configuration/hitPoints", "1"}}, "hitPoints for persona rover: Unknown field."},
            {{{"configuration/kind", R"("turret")"}},
             "initialState for persona rover: Turret personas must not define mobile-only fields."},
            {{{"configuration/retreatManeuver", R"("x")"}, {"configuration/patrolRadius", ""}},
             "retreatManeuver for persona rover: Unknown retreat maneuver 'x'. Expected turnAndDrive or reverse."},
            {{{"configuration/fireWhileRetreating", "1"}},
             "fireWhileRetreating for persona rover: Expected a Boolean."},
        });
}

TEST(ManifestCodec, MobErrors)
{
    expectErrors(
        "mobs/0/", "Invalid mob field ",
        {
            {{{"id", ""}}, "id for mob mobs[0]: Missing required field."},
            {{{"aiModifiers", "[]"}}, "aiModifiers for mob scout: Expected an object."},
            {{{"aiModifiers/speed", "null"}}, "aiModifiers.speed for mob scout: Unknown AI parameter."},
            {{{"aiModifiers/turnRate", "12.5"}},
             "aiModifiers.turnRate for mob scout: Expected a whole-number percentage."},
            {{{"aiModifiers/turnRate", "0"}}, "aiModifiers.turnRate for mob scout: Zero modifiers must be omitted."},
            {{{"aiModifiers/turnRate", "26"}},
             "aiModifiers.turnRate for mob scout: Modifier must be between -25 and 25 percent."},
            {{{"configuration/range", "1"}}, "configuration.range for mob scout: Unknown field."},
            {{{"configuration/kind", "null"}}, "kind for mob scout: Expected mobile or turret."},
            {{{"soundEffects/death", "1"}},
             "soundEffects for mob scout: Expected complete fire, hit, and death sound configuration."},
        });
}

TEST(MobCodec, AResolvedConfigurationHasAFlatForm)
{
    const VXMMap map = test::sampleCampaign();
    for (const MapMob& mob : map.mobs) {
        const MapMobConfiguration resolved = mob.resolvedConfiguration(map.personas);
        JsonWriter writer;
        encode(writer, resolved);
        const JsonReader reader(writer.take());
        EXPECT_EQ(decodeMobConfiguration(reader.root()), resolved);
    }
    const JsonReader turret(R"({"kind": "turret", "turnRate": 1, "patrolSpeed": null})");
    EXPECT_EQ(errorText([&] { return decodeMobConfiguration(turret.root()); }),
              "Invalid mob field patrolSpeed for mob mob: Turrets must not define mobile-only fields.");
}

}  // namespace
}  // namespace vxm
