#include "tests/support/PlayableCampaigns.h"

#include "Platform/base/Random.h"
#include "Platform/media/Png.h"
#include "VXMMapCore/validation/GameplayCapacityProfile.h"

namespace vxm::test {

namespace {

constexpr Int fullSide = 128;
constexpr std::size_t fullPlacementCount = 8000;
constexpr std::size_t pillarCount = 1000;
constexpr auto itemLimit = static_cast<std::size_t>(GameplayCapacityProfile::maximumPlacedItemCount);

WADImagePath image(std::string_view name)
{
    return WADImagePath::fromLeafName(fmt::format("{}.png", name));
}

void draw(MapLevel& level, char symbol, MapCell cell)
{
    const auto place = [&](Identifier tileID, MapPlacementRole role = MapPlacementRole::standard) {
        level.placements.edit().push_back({tileID, cell.x, cell.y, role});
    };
    const auto add = [&](const MapEntityPlacement& entity) { level.entities.edit().push_back(entity); };

    switch (symbol) {
    case '#': return place("wall");
    case 'B': return place("wall", MapPlacementRole::breachPanel);
    case ',': return place("decal");
    case 'L': return place("laser");
    case 'D': return place("door");
    case 'G': return place("gate");
    case 'F': return add(MapEntityPlacement::flag(cell));
    case 'k': return add(MapEntityPlacement::key("door", cell));
    case 'c': return add(MapEntityPlacement::mob("chaser", cell, MapFacing::up));
    case 't': return add(MapEntityPlacement::mob("turret", cell, MapFacing::up));
    case 'h': return add(MapEntityPlacement::powerup("health", cell));
    case 'u': return add(MapEntityPlacement::powerup("fragment", cell));
    case 'S': level.startCell = cell; break;
    case 'E': level.exitCell = cell; break;
    }
}

/// The rows of text from which a full level is drawn.
class FullLevelPlan {
public:
    explicit FullLevelPlan(RandomGenerator& random) : random_(random)
    {
        rows_.front() = rows_.back() = std::string(fullSide, '#');
        for (std::string& row : rows_)
            row.front() = row.back() = '#';
        addRooms();
        addTankAndEnemies();
        scatter('#', pillarCount, isPillarSite);
        scatter(',', fullPlacementCount - drawnLevel(rows()).placements.size(), [](MapCell) { return true; });
    }

    std::vector<std::string_view> rows() const { return {rows_.begin(), rows_.end()}; }

private:
    static bool isPillarSite(MapCell cell)
    {
        const bool standsFree = cell.x >= 2 && cell.x < fullSide - 2 && cell.y >= 8 && cell.y < fullSide - 2;
        return standsFree && cell.x % 2 == 0 && cell.y % 2 == 0;
    }

    /// One of each kind of obstacle, along the top.
    void addRooms()
    {
        constexpr std::array rooms{"#.E.F.#..u..#..h..#....k....", "#.....#.....#.....#.L.....L.",
                                   "#.....#.....#.....#.........", "##DDD####B####GGG##....F...."};
        for (std::size_t row = 0; row < rooms.size(); ++row)
            rows_[row + 1].replace(0, std::string_view(rooms[row]).size(), rooms[row]);
    }

    void addTankAndEnemies()
    {
        constexpr Int middle = fullSide / 2 + 1;
        rows_[middle][middle] = 'S';
        for (const Int dy : {-8, -4, 4, 8}) {
            for (const Int dx : {-12, -6, 6, 12})
                rows_[middle + dy][middle + dx] = dy == 8 ? 't' : 'c';
        }
    }

    void scatter(char symbol, std::size_t count, bool (*isSite)(MapCell))
    {
        std::vector<MapCell> sites;
        for (Int index = 0; index < fullSide * fullSide; ++index) {
            const MapCell cell = MapCell::fromIndex(index, fullSide);
            if (rows_[cell.y][cell.x] == '.' && isSite(cell))
                sites.push_back(cell);
        }
        random_.shuffle(sites);
        for (const MapCell cell : std::span(sites).first(count))
            rows_[cell.y][cell.x] = symbol;
    }

    RandomGenerator& random_;
    std::vector<std::string> rows_{fullSide, std::string(fullSide, '.')};
};

void addMobs(VXMMap& map)
{
    const MapMobileMobConfiguration driving{.initialState = MobInitialState::patrol,
                                            .patrolRadius = 4,
                                            .patrolDwell = 1,
                                            .giveUpTime = 3,
                                            .patrolSpeed = 2,
                                            .chaseSpeed = 3,
                                            .standoffDistance = 3,
                                            .reverseSpeed = 2,
                                            .visionConeDegrees = 120,
                                            .turnRate = 180};
    map.personas = {{"driver", "Driver", {{driving}, 10, 0.5}},
                    {"sentry", "Sentry", {MapMobArchetype::turret(), 10, 0.5}}};

    const auto mob = [](Identifier id, std::string name, Identifier personaID, MapMobArchetype::Kind kind) {
        return MapMob{.id = id,
                      .displayName = std::move(name),
                      .imagePath = image("sprites"),
                      .personaID = personaID,
                      .configuration = {kind, 3, 8, 1.2, 5, 0.4375}};
    };
    map.mobs = {mob("chaser", "Chaser", "driver", MapMobArchetype::Kind::mobile),
                mob("turret", "Turret", "sentry", MapMobArchetype::Kind::turret)};
}

}  // namespace

MapLevel drawnLevel(const std::vector<std::string_view>& rows)
{
    MapLevel level{.id = Uuid::random(), .width = std::ssize(rows.front()), .height = std::ssize(rows)};
    level.idleMusicPath = level.fightMusicPath = WADMusicPath::fromLeafName("theme.m4a");
    for (Int y = 0; y < level.height; ++y) {
        for (Int x = 0; x < level.width; ++x)
            draw(level, rows[y].at(x), {x, y});
    }
    return level;
}

MapLevel fullLevel(std::uint64_t seed)
{
    RandomGenerator random(seed);
    MapLevel level = drawnLevel(FullLevelPlan(random).rows());
    level.id = Uuid::random(random);
    level.floorImagePath = image("floor");
    level.triggers = {
        {Uuid::random(random), {{22, 6}, {23, 6}, {24, 6}}, MapTriggerAction::enemySpawns({{"chaser", {31, 7}}})},
        {Uuid::random(random), {{2, 6}, {3, 6}, {4, 6}}, MapTriggerAction::managerMessage("That door needs a key.")},
    };
    return level;
}

MapLevel capacityLevel(std::uint64_t seed)
{
    MapLevel level = fullLevel(seed);
    std::vector<bool> painted(static_cast<std::size_t>(level.width * level.height));
    for (const MapPlacement& placement : level.placements)
        painted[static_cast<std::size_t>(placement.y * level.width + placement.x)] = true;
    const std::size_t placementCount = itemLimit - level.entities.size();
    for (Int index = 0; index < level.width * level.height && level.placements.size() < placementCount; ++index) {
        if (!painted[static_cast<std::size_t>(index)]) {
            const MapCell cell = MapCell::fromIndex(index, level.width);
            level.placements.push_back({"decal", cell.x, cell.y});
        }
    }
    return level;
}

VXMMap playableCampaign(std::vector<MapLevel> levels)
{
    VXMMap map{.id = {1, 1}, .levels = std::move(levels)};
    map.tiles = {
        {"wall", "Wall", image("wall"), MapTileSource::autotile(), true, true},
        {"decal", "Decal", image("decal"), MapTileSource::staticTile(0, 0), false, false},
        {"laser", "Laser", image("laser"), MapTileSource::laser(), true, false},
        {"door", "Door", image("door"), MapTileSource::keyWall(), true, true},
        {"gate", "Gate", image("door"), MapTileSource::touchWall(), true, true},
    };
    addMobs(map);
    map.powerups = {
        {"health", "Health", image("sprites"), 16, 0, MapPowerupEffect::restoreHealth(2), "beep"},
        {"fragment", "Fragment", image("sprites"), 32, 0, MapPowerupEffect::upgradeFragment(), "beep"},
    };
    map.soundEffects = {{"beep", "Beep", WADSoundEffectPath::fromLeafName("beep.m4a")}};
    map.kestrix.soundEffects = {"beep", "beep", "beep"};
    map.gameAudio.drone.asset = WADMusicPath::fromLeafName("theme.m4a");
    return map;
}

VXMMap fullCampaign(std::size_t levelCount)
{
    std::vector<MapLevel> levels;
    for (std::size_t index = 0; index < levelCount; ++index)
        levels.push_back(fullLevel(index + 1));
    return playableCampaign(std::move(levels));
}

VXMMap capacityCampaign(std::size_t levelCount)
{
    std::vector<MapLevel> levels;
    for (std::size_t index = 0; index < levelCount; ++index)
        levels.push_back(capacityLevel(index + 1));
    return playableCampaign(std::move(levels));
}

PackageFiles playableCampaignImages()
{
    static const PackageFiles files{
        {"images/decal.png", encodePng(Image(16, 16, {40, 56, 48, 255}))},
        {"images/door.png", encodePng(Image(64, 64, {200, 160, 40, 255}))},
        {"images/floor.png", encodePng(Image(64, 64, {24, 32, 32, 255}))},
        {"images/laser.png", encodePng(Image(64, 16, {220, 40, 40, 255}))},
        {"images/sprites.png", encodePng(Image(48, 16, {220, 100, 60, 255}))},
        {"images/wall.png", encodePng(Image(64, 64, {110, 130, 140, 255}))},
    };
    return files;
}

VXMWAD packageWithImages(VXMMap campaign)
{
    return VXMWAD(std::move(campaign), playableCampaignImages());
}

}  // namespace vxm::test
