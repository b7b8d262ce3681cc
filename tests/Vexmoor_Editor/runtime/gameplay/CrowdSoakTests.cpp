// Crowds of patrolling enemies packed round a glass cage, in which the tank waits out the whole run, are played
// through the real gameplay scene: physics, sight, routes and traffic. No enemy may stand still for the patrol
// watchdog's 30 seconds while it has somewhere to go, so any watchdog report fails the test.
//
// VXM_SOAK_SECONDS sets the simulated play of each room (60 by default; the long form is 300), VXM_SOAK_SEED the
// first seed and VXM_SOAK_ITERATIONS how many seeds each room is played with.

#include "Platform/base/Random.h"
#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/PlayableCampaigns.h"
#include "tests/support/SoakSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace vxm::test {
namespace {

constexpr std::string_view watchdogReport = "Patrol enemy made no positional progress";

/// A walled room with a 3 × 3 cage of glass in its middle round the tank and the exit, and enemies on a lattice
/// round it. Glass stops tanks but not sight.
struct Room {
    std::string name;
    Int width;
    Int height;
    /// Cells between neighbouring posts, across and down.
    Int spacingX;
    Int spacingY;
    std::size_t maximumEnemyCount;
    /// Every so many posts holds a turret; 0 for none.
    Int turretEvery;
    /// Interior wall cells, given relative to the room's corner.
    std::vector<MapCell> pillars{};
};

struct Crowd {
    MapLevel level;
    std::size_t enemyCount = 0;
};

Crowd makeCrowd(const Room& room)
{
    std::vector<std::string> rows(room.height, std::string(room.width, '.'));
    rows.front() = rows.back() = std::string(room.width, '#');
    for (std::string& row : rows)
        row.front() = row.back() = '#';
    const Int middleX = room.width / 2;
    const Int middleY = room.height / 2;
    const auto inCage = [&](Int x, Int y) { return std::abs(x - middleX) <= 2 && std::abs(y - middleY) <= 2; };
    for (const MapCell pillar : room.pillars)
        rows[pillar.y][pillar.x] = '#';
    rows[middleY][middleX] = 'S';
    rows[middleY - 1][middleX - 1] = 'E';

    Crowd crowd;
    Int post = 0;
    for (Int y = 2; y < room.height - 1; y += room.spacingY) {
        for (Int x = 2; x < room.width - 1 && crowd.enemyCount < room.maximumEnemyCount; x += room.spacingX) {
            if (inCage(x, y) || rows[y][x] != '.')
                continue;
            ++post;
            rows[y][x] = room.turretEvery && post % room.turretEvery == 0 ? 't' : 'c';
            ++crowd.enemyCount;
        }
    }
    crowd.level = drawnLevel({rows.begin(), rows.end()});
    for (Int y = middleY - 2; y <= middleY + 2; ++y) {
        for (Int x = middleX - 2; x <= middleX + 2; ++x) {
            if (std::abs(x - middleX) == 2 || std::abs(y - middleY) == 2)
                crowd.level.placements.edit().push_back({"glass", x, y});
        }
    }
    return crowd;
}

/// The patroller of the crowd: it keeps to its round, blind to the tank behind the glass.
void crowdPersona(VXMMap& map)
{
    map.tiles.edit().push_back(
        {"glass", "Glass", WADImagePath::fromLeafName("decal.png"), MapTileSource::staticTile(0, 0), true, false});
    // The turrets too are blind, so that no sighting draws the crowd off its rounds.
    for (MapMobPersona& each : map.personas.edit())
        each.configuration.visionDistance = 0.5;
    for (MapMob& mob : map.mobs.edit())
        mob.configuration.firingRange = 0.5;
    MapMobPersonaConfiguration& persona = map.personas.edit()[0].configuration;
    MapMobileMobConfiguration& mobile = persona.archetype.mobile.value();
    mobile.initialState = MobInitialState::patrol;
    mobile.patrolRadius = 5;
    mobile.patrolSpeed = 3;
    mobile.chaseSpeed = 4.5;
    mobile.visionConeDegrees = 10;
    mobile.patrolDwell = 0.5;
    mobile.standoffDistance = 0;
}

struct SoakFigures {
    /// Summed over the rooms played.
    std::size_t enemies = 0;
    double seconds = 0;
    std::size_t reports = 0;
};

/// Plays the room for that long, at frames that wander about 60 a second as a real window's do.
SoakFigures play(const Room& room, std::uint64_t seed, double seconds)
{
    Crowd crowd = makeCrowd(room);
    VXMMap map = playableCampaign({std::move(crowd.level)});
    crowdPersona(map);
    GameplayStage game(prepared(map), {.seed = seed});
    game.renderer().setRenderTelemetryHandler([](const auto&) {});
    game.start();
    RandomGenerator frames(seed);
    double played = 0;
    while (played < seconds) {
        const double frame = frames.uniform(0.8, 1.25) / 60;
        game.step(frame);
        played += frame;
    }
    EXPECT_EQ(game.enemies().enemies().size(), crowd.enemyCount);
    SoakFigures figures{.enemies = crowd.enemyCount, .seconds = played};
    for (const std::string& error : game.session->errors) {
        if (error.starts_with(watchdogReport)) {
            ++figures.reports;
            ADD_FAILURE() << room.name << " seed " << seed << ":\n" << error;
        }
    }
    return figures;
}

TEST(CrowdSoak, NoEnemyOfAPackedCrowdStandsStillForTheWatchdog)
{
    const double seconds = static_cast<double>(environmentNumber("VXM_SOAK_SECONDS", 60));
    const std::uint64_t firstSeed = environmentNumber("VXM_SOAK_SEED", 1);
    const std::uint64_t seedCount = environmentNumber("VXM_SOAK_ITERATIONS", 1);
    const std::vector<Room> rooms = {
        {"cage in a 20 by 11 room", 22, 13, 4, 3, 16, 0},
        {"dense square with turrets", 16, 16, 3, 3, 24, 5},
        {"corridor", 34, 9, 3, 2, 24, 7},
        {"pillared hall", 26, 15, 4, 4, 20, 6, {{6, 4}, {19, 4}, {6, 10}, {19, 10}, {7, 4}, {18, 10}}},
    };
    SoakFigures total;
    const auto start = std::chrono::steady_clock::now();
    for (const Room& room : rooms) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
            const SoakFigures figures = play(room, seed, seconds);
            total.enemies += figures.enemies;
            total.seconds += figures.seconds;
            total.reports += figures.reports;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} enemies, {:.0f} s simulated, {} watchdog reports, {:.1f} s of wall time\n", total.enemies,
               total.seconds, total.reports, wall);
}

}  // namespace
}  // namespace vxm::test
