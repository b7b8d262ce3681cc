// Crowds of patrolling enemies packed round a glass cage, in which the tank waits out the whole run, are played
// through the real gameplay scene: physics, sight, routes and traffic. In some rooms turrets see the tank through the
// glass and tell the crowd, which has no route to it.
//
// A crowd that stays frozen while each of its patrollers gives up a destination and chooses another is never seen by
// the patrol watchdog, which watches one leg at a time, nor is one that stands on its way back to its post, so the
// soak asks for progress itself. Every patroller travels and reaches a destination, gives up no more than a few in a
// row without arriving, and gets somewhere on its way back to its post; the crowd reaches destinations at a steady
// rate; and any watchdog report fails the test. The figures show for each room how many destinations were reached
// and given up, the fewest that one patroller reached, how many give-ups followed another with no arrival between, the
// most in a row, the longest that one patroller went without arriving, the longest that one stayed within a cell of
// one spot, and the longest that one did so on its way back to its post.
//
// VXM_SOAK_SECONDS sets the simulated play of each room (180 by default), VXM_SOAK_SEED the first seed and
// VXM_SOAK_ITERATIONS how many seeds each room is played with.

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/PlayableCampaigns.h"
#include "tests/support/SoakSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vxm::test {
namespace {

constexpr std::string_view watchdogReport = "Patrol enemy made no positional progress";
/// Every patroller covers at least this much ground, and the crowd reaches a destination for each of its patrollers
/// at least once in so many seconds. Over ten seeds of 180 s the slowest room reaches one for each in about 32 s.
constexpr double minimumTravel = 4 * MapGrid::tileLength;
constexpr double secondsPerArrival = 60;
/// The most destinations one patroller may give up one after another without reaching any. Traffic that keeps it
/// from a destination takes at least the give-up delay to do so; over ten seeds of 180 s, with the delay at 15 s, the
/// most in a row was 9, behind a turret's line in the watched cage. A give-up that came at once, or after a second,
/// would reach dozens.
constexpr std::size_t mostGiveUpsInARow = 10;
/// A patroller that stays within this distance of one spot makes no progress.
constexpr double progressDistance = MapGrid::tileLength;
/// The longest that a patroller may go back to its post without progress: as long as the patrol watchdog lets a
/// patrol leg stall. Traffic that keeps it from its post sends it back to patrolling sooner.
constexpr double longestReturnWithoutProgress = EnemyMetrics::patrolWatchdogDelay;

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
    /// Turrets besides those on the posts.
    std::vector<MapCell> turrets{};
    /// Whether the turrets see the tank through the glass, or are blind.
    bool turretsWatch = false;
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
    Crowd crowd;
    for (const MapCell turret : room.turrets) {
        rows[turret.y][turret.x] = 't';
        ++crowd.enemyCount;
    }
    rows[middleY][middleX] = 'S';
    rows[middleY - 1][middleX - 1] = 'E';

    Int post = 0;
    for (Int y = 2; y < room.height - 1; y += room.spacingY) {
        for (Int x = 2; x < room.width - 1 && post < static_cast<Int>(room.maximumEnemyCount); x += room.spacingX) {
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

/// The patroller of the crowd: it keeps to its round, blind to the tank behind the glass. The turrets hold their fire,
/// and watch over the room or are as blind.
void crowdPersona(VXMMap& map, bool turretsWatch)
{
    map.tiles.edit().push_back(
        {"glass", "Glass", WADImagePath::fromLeafName("decal.png"), MapTileSource::staticTile(0, 0), true, false});
    for (MapMobPersona& each : map.personas.edit()) {
        const bool isTurret = each.configuration.archetype.kind() == MapMobArchetype::Kind::turret;
        each.configuration.visionDistance = isTurret && turretsWatch ? 8 : 0.5;
    }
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

/// How the patrollers of one room fared.
struct SoakFigures {
    std::size_t enemies = 0;
    std::size_t arrivals = 0;
    /// The fewest destinations that one patroller reached.
    std::size_t fewestArrivals = 0;
    std::size_t giveUps = 0;
    /// Give-ups with no arrival since the enemy's last give-up.
    std::size_t repeatedGiveUps = 0;
    std::size_t mostGiveUpsInARow = 0;
    /// The longest that any patroller went without reaching a destination, from the start to the end of play.
    double longestWithoutArrival = 0;
    /// The longest that any patroller stayed within the progress distance of one spot.
    double longestWithoutProgress = 0;
    /// The same, while it went back to its post.
    double longestReturnWithoutProgress = 0;
    std::size_t reports = 0;
};

/// Follows one patroller's legs from frame to frame.
class PatrolRecord {
public:
    /// Nearer than this to its destination as a leg ends, the patroller has got there.
    static constexpr double arrivalDistance = MapGrid::tileLength / 2;

    void observe(const Enemy& enemy, double time)
    {
        if (previous_)
            travelled_ += distance(enemy.body.position, *previous_);
        previous_ = enemy.body.position;
        if (!progressPosition_ || distance(enemy.body.position, *progressPosition_) >= progressDistance) {
            progressPosition_ = enemy.body.position;
            progressTime_ = time;
        }
        longestWithoutProgress_ = std::max(longestWithoutProgress_, time - progressTime_);
        if (!enemy.behaviorAs<EnemyReturnToBaseState>())
            returnTime_.reset();
        else if (!returnTime_)
            returnTime_ = time;
        if (returnTime_) {
            longestReturnWithoutProgress_ =
                std::max(longestReturnWithoutProgress_, time - std::max(*returnTime_, progressTime_));
        }
        const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
        const auto* traveling = patrol ? std::get_if<EnemyPatrolState::Traveling>(&patrol->leg) : nullptr;
        if (destination_ && (!traveling || traveling->destination != *destination_) && patrol) {
            if (distance(enemy.body.position, *destination_) <= arrivalDistance) {
                ++arrivals_;
                longestWithoutArrival_ = std::max(longestWithoutArrival_, time - lastArrivalTime_);
                lastArrivalTime_ = time;
                lastGiveUpTime_.reset();
            } else {
                ++giveUps_;
                if (lastGiveUpTime_)
                    ++repeatedGiveUps_;
                giveUpsInARow_ = lastGiveUpTime_ ? giveUpsInARow_ + 1 : 1;
                mostGiveUpsInARow_ = std::max(mostGiveUpsInARow_, giveUpsInARow_);
                lastGiveUpTime_ = time;
            }
        }
        destination_ = traveling ? std::optional(traveling->destination) : std::nullopt;
    }

    std::size_t arrivals() const { return arrivals_; }
    std::size_t giveUps() const { return giveUps_; }
    std::size_t repeatedGiveUps() const { return repeatedGiveUps_; }
    /// The most destinations given up one after another with no arrival between.
    std::size_t mostGiveUpsInARow() const { return mostGiveUpsInARow_; }
    double travelled() const { return travelled_; }
    double longestWithoutArrival(double end) const { return std::max(longestWithoutArrival_, end - lastArrivalTime_); }
    double longestWithoutProgress() const { return longestWithoutProgress_; }
    double longestReturnWithoutProgress() const { return longestReturnWithoutProgress_; }

private:
    std::optional<Point> previous_;
    std::optional<Point> progressPosition_;
    double progressTime_ = 0;
    double longestWithoutProgress_ = 0;
    /// When the patroller set off back to its post, while it goes there.
    std::optional<double> returnTime_;
    double longestReturnWithoutProgress_ = 0;
    std::optional<Point> destination_;
    double travelled_ = 0;
    std::size_t arrivals_ = 0;
    std::size_t giveUps_ = 0;
    std::size_t repeatedGiveUps_ = 0;
    /// Of the last give-up since the last arrival.
    std::optional<double> lastGiveUpTime_;
    std::size_t giveUpsInARow_ = 0;
    std::size_t mostGiveUpsInARow_ = 0;
    double lastArrivalTime_ = 0;
    double longestWithoutArrival_ = 0;
};

/// Plays the room for that long, at frames that wander about 60 a second as a real window's do.
SoakFigures play(const Room& room, std::uint64_t seed, double seconds)
{
    Crowd crowd = makeCrowd(room);
    VXMMap map = playableCampaign({std::move(crowd.level)});
    crowdPersona(map, room.turretsWatch);
    GameplayStage game(prepared(map), {.seed = seed});
    game.renderer().setRenderTelemetryHandler([](const auto&) {});
    game.start();
    RandomGenerator frames(seed);
    std::map<Int, PatrolRecord> records;
    double played = 0;
    while (played < seconds) {
        const double frame = frames.uniform(0.8, 1.25) / 60;
        game.step(frame);
        played += frame;
        for (const Enemy& enemy : game.enemies().enemies()) {
            if (!enemy.isTurret())
                records[enemy.id.rawValue].observe(enemy, played);
        }
    }
    EXPECT_EQ(game.enemies().enemies().size(), crowd.enemyCount);

    SoakFigures figures{.enemies = records.size(), .fewestArrivals = records.empty() ? 0 : SIZE_MAX};
    const std::string where = fmt::format("{} seed {}: ", room.name, seed);
    for (const auto& [id, record] : records) {
        figures.arrivals += record.arrivals();
        figures.fewestArrivals = std::min(figures.fewestArrivals, record.arrivals());
        figures.giveUps += record.giveUps();
        figures.repeatedGiveUps += record.repeatedGiveUps();
        figures.mostGiveUpsInARow = std::max(figures.mostGiveUpsInARow, record.mostGiveUpsInARow());
        figures.longestWithoutArrival = std::max(figures.longestWithoutArrival, record.longestWithoutArrival(played));
        figures.longestWithoutProgress = std::max(figures.longestWithoutProgress, record.longestWithoutProgress());
        figures.longestReturnWithoutProgress =
            std::max(figures.longestReturnWithoutProgress, record.longestReturnWithoutProgress());
        EXPECT_GE(record.travelled(), minimumTravel) << where << "enemy " << id << " hardly moved";
        EXPECT_GE(record.arrivals(), 1U) << where << "enemy " << id << " reached no destination";
        EXPECT_LE(record.mostGiveUpsInARow(), mostGiveUpsInARow)
            << where << "enemy " << id << " gave up destination after destination without reaching any";
        EXPECT_LE(record.longestReturnWithoutProgress(), longestReturnWithoutProgress)
            << where << "enemy " << id << " got nowhere on its way back to its post";
    }
    EXPECT_GE(static_cast<double>(figures.arrivals), static_cast<double>(figures.enemies) * played / secondsPerArrival)
        << where << "the crowd reached too few destinations";
    for (const std::string& error : game.session->errors) {
        if (error.starts_with(watchdogReport)) {
            ++figures.reports;
            ADD_FAILURE() << where << error;
        }
    }
    return figures;
}

TEST(CrowdSoak, EveryPatrollerOfAPackedCrowdGetsSomewhere)
{
    const double seconds = static_cast<double>(environmentNumber("VXM_SOAK_SECONDS", 180));
    const std::uint64_t firstSeed = environmentNumber("VXM_SOAK_SEED", 1);
    const std::uint64_t seedCount = environmentNumber("VXM_SOAK_ITERATIONS", 1);
    // Ten turrets among sixteen patrollers, as a designer might guard a room.
    const std::vector<MapCell> guards = {{4, 3}, {8, 3}, {12, 3}, {16, 3}, {20, 3},
                                         {4, 9}, {8, 9}, {12, 9}, {16, 9}, {20, 9}};
    const std::vector<Room> rooms = {
        {"cage in a 20 by 11 room", 22, 13, 4, 3, 16, 0},
        {"cage watched by ten turrets", 22, 13, 4, 3, 16, 0, {}, guards, true},
        {"dense square with turrets", 16, 16, 3, 3, 24, 5},
        {"dense square with watching turrets", 16, 16, 3, 3, 24, 5, {}, {}, true},
        {"corridor", 34, 9, 3, 2, 24, 7},
        {"pillared hall", 26, 15, 4, 4, 20, 6, {{6, 4}, {19, 4}, {6, 10}, {19, 10}, {7, 4}, {18, 10}}},
    };
    std::size_t reports = 0;
    const auto start = std::chrono::steady_clock::now();
    fmt::print("{:<36} {:>4} {:>7} {:>8} {:>7} {:>8} {:>8} {:>8} {:>21} {:>21} {:>18}\n", "room", "seed", "enemies",
               "arrivals", "fewest", "give-ups", "repeated", "in a row", "without arrival (s)", "without progress (s)",
               "returning (s)");
    for (const Room& room : rooms) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
            const SoakFigures figures = play(room, seed, seconds);
            fmt::print("{:<36} {:>4} {:>7} {:>8} {:>7} {:>8} {:>8} {:>8} {:>21.1f} {:>21.1f} {:>18.1f}\n", room.name,
                       seed, figures.enemies, figures.arrivals, figures.fewestArrivals, figures.giveUps,
                       figures.repeatedGiveUps, figures.mostGiveUpsInARow, figures.longestWithoutArrival,
                       figures.longestWithoutProgress, figures.longestReturnWithoutProgress);
            reports += figures.reports;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{:.0f} s simulated per room, {} watchdog reports, {:.1f} s of wall time\n", seconds, reports, wall);
}

}  // namespace
}  // namespace vxm::test
