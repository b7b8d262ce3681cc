#include "tests/support/SampleCampaigns.h"

#include "Platform/base/Random.h"

#include <bit>
#include <cmath>

namespace vxm::test {
namespace {

WADImagePath imageOf(Identifier id)
{
    return WADImagePath::fromLeafName(id.str() + ".png");
}

MapTile sampleTile(Identifier id, std::string name, MapTileSource source, bool collidable, bool blocksVision)
{
    return {id, std::move(name), imageOf(id), source, collidable, blocksVision};
}

MapMob sampleMob(Identifier id, std::string name, Identifier personaID, MapMobArchetype::Kind kind)
{
    return {
        .id = id,
        .displayName = std::move(name),
        .imagePath = imageOf(id),
        .personaID = personaID,
        .configuration = {kind, 3, 6, 1.5, 5, 0.4375},
        .soundEffects = {"beep", "beep", "beep"},
    };
}

MapPowerup samplePowerup(Identifier id, std::string name, MapPowerupEffect effect)
{
    return {.id = id,
            .displayName = std::move(name),
            .imagePath = imageOf(id),
            .effect = effect,
            .pickupSoundEffectID = "beep"};
}

MapMobPersona samplePatroller()
{
    const MapMobileMobConfiguration mobile{
        .initialState = MobInitialState::patrol,
        .patrolRadius = 3,
        .patrolDwell = 1,
        .giveUpTime = 5,
        .patrolSpeed = 2,
        .chaseSpeed = 4,
        .standoffDistance = 2.5,
        .reverseSpeed = 1.5,
        .visionConeDegrees = 90,
        .turnRate = 180,
    };
    return {"patroller", "Patroller", {.archetype = {mobile}, .visionDistance = 8, .acquisitionDelay = 0.5}};
}

MapLevel sampleLevel()
{
    const MapTrigger ambush{
        .id = {0x2222222222224222, 0x8222222222222222},
        .cells = {{7, 7}},
        .action = MapTriggerAction::enemySpawns({{"turret", {9, 5}, MapFacing::left}}),
    };
    return {
        .id = sampleLevelID,
        .width = 12,
        .height = 10,
        .idleMusicPath = WADMusicPath::fromLeafName("idle.m4a"),
        .fightMusicPath = WADMusicPath::fromLeafName("fight.m4a"),
        .placements = {{"wall", 5, 3}, {"wall", 5, 4}, {"wall", 5, 5}},
        .startCell = {1, 1},
        .entities = {MapEntityPlacement::mob("scout", {8, 2}, MapFacing::down), MapEntityPlacement::flag({2, 7}),
                     MapEntityPlacement::powerup("energy", {3, 1})},
        .triggers = {ambush},
        .exitCell = MapCell{10, 8},
    };
}

/// Draws the parts of a campaign. Braced lists evaluate from left to right, which keeps a seed's result portable.
class CampaignDice {
public:
    explicit CampaignDice(std::uint64_t seed) : random_(seed) {}

    VXMMap campaign()
    {
        return {
            .id = Uuid::random(random_),
            .tiles = list(&CampaignDice::tile),
            .personas = list(&CampaignDice::persona),
            .mobs = list(&CampaignDice::mob),
            .powerups = list(&CampaignDice::powerup),
            .soundEffects = list(&CampaignDice::soundEffect),
            .levels = list(&CampaignDice::level),
            .gameplay = {path<WADImagePath>(".png"), {hudItem(), hudItem(), hudItem()}},
            .kestrix = {integer(),
                        integer(),
                        number(),
                        number(),
                        number(),
                        number(),
                        number(),
                        integer(),
                        number(),
                        number(),
                        {sound(), sound(), sound()}},
            .gameAudio = {{maybe(music()), mixLevel()},
                          {maybe(music()), mixLevel()},
                          {sound(), sound(), sound(), sound(), sound(), sound()}},
            .terminalFont = path<WADFontPath>(".ttf"),
        };
    }

private:
    template <class Value>
    std::vector<Value> list(Value (CampaignDice::*draw)())
    {
        std::vector<Value> values;
        for (Int count = random_.integer(0, 6); count > 0; --count)
            values.push_back((this->*draw)());
        return values;
    }

    template <class Value>
    std::optional<Value> maybe(Value value)
    {
        return boolean() ? std::optional(std::move(value)) : std::nullopt;
    }

    template <class Enum>
    Enum word()
    {
        return random_.pick(allCases<Enum>());
    }

    template <class Path>
    Path path(std::string_view suffix)
    {
        return Path::fromLeafName(fmt::format("caf\u00E9 {}{}", random_.integer(0, 9), suffix));
    }

    bool boolean() { return random_.chance(0.5); }
    MapCell cell() { return {integer(), integer()}; }
    std::optional<Identifier> sound() { return maybe(Identifier(text())); }
    WADMusicPath music() { return path<WADMusicPath>("/theme.m4a"); }
    AudioMixLevel mixLevel() { return AudioMixLevel::clamped(random_.integer(0, 100)); }
    GameplayHUDItemConfiguration hudItem() { return {integer(), number()}; }
    MapPlacement placement() { return {text(), integer(), integer(), word<MapPlacementRole>()}; }
    MapTriggerSpawn spawn() { return {text(), cell(), word<MapFacing>()}; }
    MapSoundEffect soundEffect() { return {text(), text(), path<WADSoundEffectPath>(".m4a"), mixLevel()}; }

    Int integer()
    {
        const std::array values{intMin, intMax, random_.integer(-8, 128), std::bit_cast<Int>(random_.next())};
        return random_.pick(values);
    }

    double number()
    {
        const double anyBits = std::bit_cast<double>(random_.next());
        const std::array values{-0.0, static_cast<double>(integer()), random_.uniform(0, 10),
                                std::isfinite(anyBits) ? anyBits : 0};
        return random_.pick(values);
    }

    std::string text()
    {
        static constexpr auto pieces =
            rawValueList("wall", " ", "\"", "\\", "/", "\n\t", std::string_view("\0\x1F", 2), "e\u0301", "\U0001F680");
        std::string text;
        for (Int count = random_.integer(0, 4); count > 0; --count)
            text += random_.pick(pieces);
        return text;
    }

    MapTile tile()
    {
        using Kind = MapTileSource::Kind;
        MapTile tile{text(), text(), path<WADImagePath>(".png"), {word<Kind>()}, boolean(), boolean()};
        if (tile.source.kind == Kind::staticTile)
            tile.source = {Kind::staticTile, integer(), integer()};
        else if (tile.source.kind != Kind::autotile)
            tile.collidable = true;
        if (tile.source.kind == Kind::laser)
            tile.blocksVision = false;
        return tile;
    }

    MapMobPersona persona()
    {
        const MapMobileMobConfiguration mobile{word<MobInitialState>(),
                                               word<MobTargetLossBehavior>(),
                                               word<MobMovementStyle>(),
                                               number(),
                                               number(),
                                               number(),
                                               number(),
                                               number(),
                                               number(),
                                               word<MobRetreatPreference>(),
                                               word<MobRetreatManeuver>(),
                                               boolean(),
                                               number(),
                                               integer(),
                                               number()};
        return {text(), text(), {{maybe(mobile)}, number(), number()}};
    }

    MapMob mob()
    {
        MapMobAIModifiers modifiers;
        for (const MapMobAIParameter parameter : allCases<MapMobAIParameter>())
            modifiers.setPercentage(boolean() ? random_.integer(-25, 25) : 0, parameter);
        return {text(),
                text(),
                path<WADImagePath>(".png"),
                integer(),
                integer(),
                text(),
                modifiers,
                {word<MapMobArchetype::Kind>(), integer(), number(), number(), number(), number()},
                {sound(), sound(), sound()}};
    }

    MapPowerup powerup()
    {
        const std::array effects{MapPowerupEffect::restoreEnergy(integer()), MapPowerupEffect::restoreHealth(integer()),
                                 MapPowerupEffect::upgradeFragment()};
        return {text(), text(), path<WADImagePath>(".png"), integer(), integer(), random_.pick(effects), sound()};
    }

    MapEntityPlacement entity()
    {
        const auto [id, at, facing] = spawn();
        const std::array entities{MapEntityPlacement::mob(id, at, facing), MapEntityPlacement::flag(at),
                                  MapEntityPlacement::powerup(id, at), MapEntityPlacement::key(id, at)};
        return random_.pick(entities);
    }

    MapTrigger trigger()
    {
        const std::vector<MapCell> cells = list(&CampaignDice::cell);
        return {Uuid::random(random_),
                {cells.begin(), cells.end()},
                boolean() ? MapTriggerAction::enemySpawns(list(&CampaignDice::spawn))
                          : MapTriggerAction::managerMessage(text())};
    }

    MapLevel level()
    {
        return {Uuid::random(random_),
                integer(),
                integer(),
                number(),
                integer(),
                maybe(path<WADImagePath>(".png")),
                maybe(music()),
                maybe(music()),
                list(&CampaignDice::placement),
                cell(),
                list(&CampaignDice::entity),
                list(&CampaignDice::trigger),
                maybe(cell()),
                maybe(text()),
                maybe(text())};
    }

    RandomGenerator random_;
};

}  // namespace

VXMMap sampleCampaign()
{
    VXMMap map{.id = {0x3333333333334333, 0x8333333333333333}};
    map.tiles = {
        sampleTile("floor", "Floor", MapTileSource::staticTile(0, 0), false, false),
        sampleTile("wall", "Wall", MapTileSource::staticTile(0, 0), true, true),
        sampleTile("brick", "Brick", MapTileSource::autotile(), true, true),
        sampleTile("laser", "Laser", MapTileSource::laser(), true, false),
        sampleTile("gate", "Gate", MapTileSource::keyWall(), true, true),
        sampleTile("touch", "Touch Wall", MapTileSource::touchWall(), true, true),
    };
    map.personas = {samplePatroller(), {"sentry", "Sentry", {.visionDistance = 10, .acquisitionDelay = 0.25}}};
    map.mobs = {
        sampleMob("scout", "Scout", "patroller", MapMobArchetype::Kind::mobile),
        sampleMob("turret", "Turret", "sentry", MapMobArchetype::Kind::turret),
    };
    map.powerups = {
        samplePowerup("energy", "Energy", MapPowerupEffect::restoreEnergy(2)),
        samplePowerup("health", "Health", MapPowerupEffect::restoreHealth(3)),
        samplePowerup("fragment", "Fragment", MapPowerupEffect::upgradeFragment()),
    };
    map.soundEffects = {{"beep", "Beep", WADSoundEffectPath::fromLeafName("beep.m4a")}};
    map.levels.append(sampleLevel());
    map.kestrix.soundEffects = {"beep", "beep", "beep"};
    map.gameAudio.drone.asset = WADMusicPath::fromLeafName("drone.m4a");
    map.gameAudio.interface = {"beep", "beep", "beep", "beep", "beep", "beep"};
    return map;
}

VXMMap randomCampaign(std::uint64_t seed)
{
    return CampaignDice(seed).campaign();
}

}  // namespace vxm::test
