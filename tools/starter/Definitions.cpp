#include "tools/starter/Definitions.h"

namespace vxm::starter {
namespace {

constexpr Int frameSide = 16;
constexpr Int framesPerRow = 4;

// Sheets count their frames row by row.
constexpr Int frameX(Int frame)
{
    return frame % framesPerRow * frameSide;
}

constexpr Int frameY(Int frame)
{
    return frame / framesPerRow * frameSide;
}

enum class Stops { nothing, movement, movementAndSight };

MapTile tile(Identifier id, std::string name, std::string_view image, MapTileSource source, Stops stops)
{
    return {.id = id,
            .displayName = std::move(name),
            .imagePath = WADImagePath::fromLeafName(image),
            .source = source,
            .collidable = stops != Stops::nothing,
            .blocksVision = stops == Stops::movementAndSight};
}

MapTile prop(Identifier id, std::string name, Int frame, Stops stops = Stops::nothing)
{
    return tile(id, std::move(name), "props.png", MapTileSource::staticTile(frameX(frame), frameY(frame)), stops);
}

MapMobPersona mobilePersona(Identifier id, std::string name, double visionDistance, double acquisitionDelay,
                            const MapMobileMobConfiguration& behaviour)
{
    return {id, std::move(name), {{behaviour}, visionDistance, acquisitionDelay}};
}

constexpr MapMobileMobConfiguration roaming{
    .initialState = MobInitialState::patrol,
    .targetLossBehavior = MobTargetLossBehavior::investigate,
    .movementStyle = MobMovementStyle::ordinary,
    .patrolRadius = 4,
    .patrolDwell = 1.2,
    .giveUpTime = 4,
    .patrolSpeed = 1.4,
    .chaseSpeed = 2.4,
    .standoffDistance = 3,
    .retreatPreference = MobRetreatPreference::normal,
    .retreatManeuver = MobRetreatManeuver::turnAndDrive,
    .reverseSpeed = 1.4,
    .visionConeDegrees = 120,
    .turnRate = 160,
};

constexpr MapMobileMobConfiguration posted{
    .initialState = MobInitialState::idle,
    .targetLossBehavior = MobTargetLossBehavior::returnToPost,
    .movementStyle = MobMovementStyle::ordinary,
    .patrolRadius = 2,
    .patrolDwell = 2,
    .giveUpTime = 2.5,
    .patrolSpeed = 1.2,
    .chaseSpeed = 1.7,
    .standoffDistance = 3.5,
    .retreatPreference = MobRetreatPreference::reluctant,
    .retreatManeuver = MobRetreatManeuver::reverse,
    .reverseSpeed = 1.1,
    .visionConeDegrees = 200,
    .turnRate = 120,
};

constexpr MapMobileMobConfiguration charging{
    .initialState = MobInitialState::patrol,
    .targetLossBehavior = MobTargetLossBehavior::investigate,
    .movementStyle = MobMovementStyle::reckless,
    .patrolRadius = 4,
    .patrolDwell = 0.4,
    .giveUpTime = 7,
    .patrolSpeed = 1.8,
    .chaseSpeed = 2.9,
    .standoffDistance = 1.75,
    .retreatPreference = MobRetreatPreference::never,
    .retreatManeuver = MobRetreatManeuver::turnAndDrive,
    .reverseSpeed = 1.5,
    .visionConeDegrees = 300,
    .turnRate = 220,
};

constexpr MapMobileMobConfiguration sniping{
    .initialState = MobInitialState::patrol,
    .targetLossBehavior = MobTargetLossBehavior::returnToPost,
    .movementStyle = MobMovementStyle::cautious,
    .patrolRadius = 3,
    .patrolDwell = 2,
    .giveUpTime = 3,
    .patrolSpeed = 1.2,
    .chaseSpeed = 2,
    .standoffDistance = 5,
    .retreatPreference = MobRetreatPreference::eager,
    .retreatManeuver = MobRetreatManeuver::reverse,
    .fireWhileRetreating = true,
    .reverseSpeed = 2,
    .visionConeDegrees = 160,
    .turnRate = 170,
};

/// The screen shows under seven cells above and below the tank, so no range is longer.
struct Combat {
    Int hitPoints;
    double range;
    double interval;
    double spread;
};

MapMob mob(Identifier id, std::string name, Int frame, Identifier personaID, Combat combat,
           MobSoundEffectsConfiguration sounds, std::map<MapMobAIParameter, Int> modifiers = {})
{
    const auto kind = personaID == "watchful" ? MapMobArchetype::Kind::turret : MapMobArchetype::Kind::mobile;
    return {.id = id,
            .displayName = std::move(name),
            .imagePath = WADImagePath::fromLeafName("mobs.png"),
            .x = frameX(frame),
            .y = frameY(frame),
            .personaID = personaID,
            .aiModifiers = MapMobAIModifiers(std::move(modifiers)),
            .configuration = {kind, combat.hitPoints, combat.range, combat.interval, combat.spread, 0.5},
            .soundEffects = sounds};
}

MapPowerup powerup(Identifier id, std::string name, Int frame, MapPowerupEffect effect, Identifier soundID)
{
    const auto image = WADImagePath::fromLeafName("powerups.png");
    return {id, std::move(name), image, frameX(frame), frameY(frame), effect, soundID};
}

}  // namespace

std::vector<MapTile> tiles()
{
    using enum Stops;
    constexpr auto autotile = MapTileSource::autotile();
    return {
        tile("bulkhead", "Bulkhead", "wall-bulkhead.png", autotile, movementAndSight),
        tile("planter", "Planter", "wall-planter.png", autotile, movementAndSight),
        tile("firebrick", "Firebrick", "wall-firebrick.png", autotile, movementAndSight),
        tile("core", "Core Shielding", "wall-core.png", autotile, movementAndSight),
        tile("glass", "Armoured Glass", "wall-glass.png", autotile, movement),
        tile("grating", "Grating", "grating.png", autotile, nothing),
        prop("crate", "Crate", 0, movementAndSight),
        prop("drum", "Drum", 1, movement),
        prop("pillar", "Pillar", 2, movementAndSight),
        prop("console", "Console", 3, movementAndSight),
        prop("start-pad", "Start Pad", 4),
        prop("lamp", "Floor Lamp", 5),
        prop("rubble", "Rubble", 6),
        prop("fern", "Fern", 7),
        prop("arrow-up", "Arrow Up", 8),
        prop("arrow-right", "Arrow Right", 9),
        prop("arrow-down", "Arrow Down", 10),
        prop("arrow-left", "Arrow Left", 11),
        prop("stripes-across", "Stripes Across", 12),
        prop("stripes-down", "Stripes Down", 13),
        tile("gate-amber", "Amber Gate", "gate-amber.png", MapTileSource::keyWall(), movementAndSight),
        tile("gate-teal", "Teal Gate", "gate-teal.png", MapTileSource::keyWall(), movementAndSight),
        tile("shutter", "Shutter", "shutter.png", MapTileSource::touchWall(), movementAndSight),
        tile("laser-red", "Red Laser", "laser-red.png", MapTileSource::laser(), movement),
        tile("laser-green", "Green Laser", "laser-green.png", MapTileSource::laser(), movement),
    };
}

std::vector<MapMobPersona> personas()
{
    return {
        {"watchful", "Watchful", {.archetype = MapMobArchetype::turret(), .visionDistance = 7, .acquisitionDelay = 1}},
        mobilePersona("curious", "Curious", 7, 0.7, roaming),
        mobilePersona("dutiful", "Dutiful", 7, 0.6, posted),
        mobilePersona("furious", "Furious", 8, 0.5, charging),
        mobilePersona("skittish", "Skittish", 8.5, 0.7, sniping),
    };
}

std::vector<MapMob> mobs()
{
    using enum MapMobAIParameter;
    const MobSoundEffectsConfiguration turretSounds{"turret-fire", "turret-hit", "turret-death"};
    const MobSoundEffectsConfiguration tankSounds{"tank-fire", "tank-hit", "tank-death"};
    return {
        mob("sentry", "Sentry", 0, "watchful", {.hitPoints = 2, .range = 6, .interval = 2.2, .spread = 8},
            turretSounds),
        mob("repeater", "Repeater", 1, "watchful", {.hitPoints = 4, .range = 6, .interval = 0.9, .spread = 16},
            turretSounds, {{acquisitionDelay, -20}}),
        mob("scout", "Scout", 2, "curious", {.hitPoints = 1, .range = 5, .interval = 1.9, .spread = 10}, tankSounds),
        mob("guard", "Guard", 3, "dutiful", {.hitPoints = 3, .range = 5.5, .interval = 1.7, .spread = 6}, tankSounds),
        mob("hornet", "Hornet", 4, "furious", {.hitPoints = 1, .range = 3, .interval = 1.6, .spread = 16},
            {"hornet-fire", "turret-hit", "flier-death"}),
        mob("lancer", "Lancer", 5, "skittish", {.hitPoints = 2, .range = 6.5, .interval = 2.3, .spread = 2},
            {"lancer-fire", "tank-hit", "flier-death"}),
        mob("warden", "Warden", 6, "furious", {.hitPoints = 18, .range = 6.5, .interval = 0.9, .spread = 12},
            {"warden-fire", "warden-hit", "warden-death"},
            {{visionDistance, 25}, {chaseSpeed, -25}, {standoffDistance, 25}, {turnRate, -25}}),
    };
}

std::vector<MapPowerup> powerups()
{
    return {
        powerup("energy-cell", "Energy Cell", 0, MapPowerupEffect::restoreEnergy(6), "energy"),
        powerup("battery", "Battery", 1, MapPowerupEffect::restoreEnergy(24), "battery"),
        powerup("repair-kit", "Repair Kit", 2, MapPowerupEffect::restoreHealth(4), "repair"),
        powerup("fragment", "Upgrade Fragment", 3, MapPowerupEffect::upgradeFragment(), "fragment"),
    };
}

KestrixConfiguration kestrix()
{
    // Energy returns only through pickups, so a newcomer is given room to miss.
    return {.energyCapacity = 14, .soundEffects = {"kestrix-fire", "kestrix-hit", "kestrix-death"}};
}

}  // namespace vxm::starter
