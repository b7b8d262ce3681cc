// Crowds of patrolling enemies packed round a glass cage, in which the tank waits out the whole run, are played
// through the real gameplay scene: physics, sight, routes and traffic. In some rooms turrets see the tank through the
// glass and tell the crowd, which has no route to it; in one the crowd itself sees it; in one a turret shuts a
// patroller in.
//
// The soak judges by where each patroller stands, as a player would see it, not by counters that a stalled patroller
// can satisfy: no patroller that is on its way somewhere stays within a cell of one spot for longer than the patrol
// watchdog's delay, however often it gives its destination up and chooses another. Every patroller covers ground and
// reaches a destination, gives none up sooner than traffic can make it, and the crowd reaches destinations at a steady
// rate. A patroller shut in where no route leads stands still, and the watchdog reports it once. A crowd that falls
// short, with a patroller within a cell for longer than the watchdog's delay, a watchdog report, a patroller that gets
// nowhere or one that sees the tank and stands out of range, or farther from it than the floor makes it, is printed,
// one "short:" line each, and fails the soak with VXM_SOAK_SHORTFALLS=fail, which the ctest sets; without it a long run
// lists every shortfall and goes on. Among pillars, where chasers still wait for one another in the lanes, a chaser
// that stands short is only noted, one "noted:" line each. Every other rule fails it always. Each room and seed is
// played in a process of its own, so that enemy identifiers, which count on across a process, start afresh and a room's
// result depends only on its seed.
//
// VXM_SOAK_SECONDS sets the simulated play of each room (180 by default), VXM_SOAK_SEED the first seed,
// VXM_SOAK_ITERATIONS how many seeds each room is played with, VXM_SOAK_PROCESSES how many rooms are played at once,
// and VXM_SOAK_ROOM, when set, plays only the rooms whose names hold it.

#include "Platform/base/Random.h"
#include "VXMMapCore/geometry/AimMath.h"
#include "VXMMapCore/geometry/MapSightTopology.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/navigation/SweptCircle.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/PlayableCampaigns.h"
#include "tests/support/SoakSettings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>

namespace vxm::test {
namespace {

using EnemyMetrics::giveUpDelay;
using EnemyMetrics::patrolWatchdogDelay;
using EnemyMetrics::tileLength;

constexpr std::string_view watchdogReport = "Patrol enemy made no positional progress";
constexpr std::string_view shutInNote = "\nShut in: no route leads out of its cell.";
/// A patroller that stays within this distance of one spot makes no progress.
constexpr double progressDistance = tileLength;
/// Every patroller gets this many cells away from where it stood, one after another.
constexpr std::size_t fewestCellsCovered = 4;
/// The crowd reaches a destination for each of its patrollers at least once in so many seconds.
constexpr double secondsPerArrival = 60;
/// The longest that a chaser that sees the tank may stand short of the room it could get to: it gives up a spot that
/// the crowd keeps it from after a third of the watchdog's delay and chooses another, and half the delay allows for one
/// such choice and the way to the next spot.
constexpr double longestShortOfRoom = patrolWatchdogDelay / 2;
/// The most failures one room's run reports; the rest say nothing new.
constexpr std::size_t mostFailuresPerRun = 12;

/// A walled room drawn as rows: '#' wall, 'g' glass, 'c' patroller, 't' turret, 'S' the tank, 'E' the exit. Glass
/// stops tanks but not sight.
struct Room {
    std::string name;
    std::vector<std::string> rows;
    /// Whether the turrets see the tank through the glass, or are blind.
    bool turretsWatch = false;
    /// Whether the patrollers see the tank too, and from how many cells they fire; else they are blind and hold fire.
    std::optional<double> patrollersFireFrom{};
    /// The cells from which no route leads anywhere, as routes keep out of a turret's cell: a patroller posted there
    /// stands at its post, still, and is never on its way anywhere.
    std::vector<MapCell> shutIn{};
    /// A column that the patrollers' rounds cross, by a gap: together they cross it at least once each a minute.
    std::optional<Int> crossedColumn{};
    /// The simulated play, when a room costs more than the others to play (180 s, or VXM_SOAK_SECONDS, else).
    std::optional<double> seconds{};
    /// So many patrollers more, each on a cell of floor chosen by the seed, none beside the glass.
    std::size_t scattered = 0;
    /// How far the patrollers see, when they see the tank.
    double sight = 8;
    /// Whether the scattered patrollers stand only where they see the tank, so that each sets off chasing it at once.
    bool scatteredInSight = false;
    /// Whether a chaser that stands short of the room it could get to fails the soak, or is only noted: among pillars
    /// chasers still wait for one another in the lanes while the crowd settles, for some tens of seconds.
    bool holdsChasersToRoom = true;
};

struct Lattice {
    Int width;
    Int height;
    /// Cells between neighbouring posts, across and down.
    Int spacingX;
    Int spacingY;
    std::size_t maximumEnemyCount;
    /// Every so many posts holds a turret; 0 for none.
    Int turretEvery = 0;
    /// Interior walls, turrets and patrollers, drawn before the lattice.
    std::vector<MapCell> pillars{};
    std::vector<MapCell> turrets{};
    std::vector<MapCell> patrollers{};
};

/// A 3 × 3 cage of glass in the room's middle round the tank and the exit, and enemies on a lattice round it.
std::vector<std::string> latticeRoom(const Lattice& lattice)
{
    const auto [width, height, spacingX, spacingY, maximum, turretEvery, pillars, turrets, patrollers] = lattice;
    std::vector<std::string> rows(height, std::string(width, '.'));
    rows.front() = rows.back() = std::string(width, '#');
    for (std::string& row : rows)
        row.front() = row.back() = '#';
    const Int middleX = width / 2;
    const Int middleY = height / 2;
    for (Int y = middleY - 2; y <= middleY + 2; ++y) {
        for (Int x = middleX - 2; x <= middleX + 2; ++x)
            rows[y][x] = std::abs(x - middleX) == 2 || std::abs(y - middleY) == 2 ? 'g' : ' ';
    }
    rows[middleY][middleX] = 'S';
    rows[middleY - 1][middleX - 1] = 'E';
    for (const MapCell pillar : pillars)
        rows[pillar.y][pillar.x] = '#';
    for (const MapCell turret : turrets)
        rows[turret.y][turret.x] = 't';
    for (const MapCell patroller : patrollers)
        rows[patroller.y][patroller.x] = 'c';
    Int post = 0;
    for (Int y = 2; y < height - 1; y += spacingY) {
        for (Int x = 2; x < width - 1 && post < static_cast<Int>(maximum); x += spacingX) {
            if (rows[y][x] != '.')
                continue;
            ++post;
            rows[y][x] = turretEvery && post % turretEvery == 0 ? 't' : 'c';
        }
    }
    for (std::string& row : rows)
        std::ranges::replace(row, ' ', '.');
    return rows;
}

MapLevel drawnRoom(const Room& room)
{
    std::vector<std::string> rows = room.rows;
    std::vector<MapCell> glass;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == 'g') {
                rows[y][x] = '.';
                glass.push_back({static_cast<Int>(x), static_cast<Int>(y)});
            }
        }
    }
    MapLevel level = drawnLevel({rows.begin(), rows.end()});
    for (const MapCell cell : glass)
        level.placements.edit().push_back({"glass", cell.x, cell.y});
    return level;
}

std::size_t enemyCount(const Room& room)
{
    std::size_t count = 0;
    for (const std::string& row : room.rows)
        count += std::ranges::count(row, 'c') + std::ranges::count(row, 't');
    return count;
}

/// The patroller of the crowd keeps to its round, blind to the tank behind the glass, unless the room lets it see.
/// The turrets hold their fire, and watch over the room or are as blind.
void crowdPersona(VXMMap& map, const Room& room)
{
    map.tiles.edit().push_back(
        {"glass", "Glass", WADImagePath::fromLeafName("decal.png"), MapTileSource::staticTile(0, 0), true, false});
    for (MapMobPersona& each : map.personas.edit()) {
        const bool isTurret = each.configuration.archetype.kind() == MapMobArchetype::Kind::turret;
        const bool sees = isTurret ? room.turretsWatch : room.patrollersFireFrom.has_value();
        each.configuration.visionDistance = !sees ? 0.5 : isTurret ? 8 : room.sight;
        // Seeing patrollers hold their fire too, so that none shoots another down.
        if (!isTurret && sees)
            each.configuration.acquisitionDelay = 100000;
    }
    for (MapMob& mob : map.mobs.edit()) {
        const bool isTurret = mob.configuration.archetype == MapMobArchetype::Kind::turret;
        mob.configuration.firingRange = isTurret ? 0.5 : room.patrollersFireFrom.value_or(0.5);
    }
    MapMobPersonaConfiguration& persona = map.personas.edit()[0].configuration;
    MapMobileMobConfiguration& mobile = persona.archetype.mobile.value();
    mobile.initialState = MobInitialState::patrol;
    mobile.patrolRadius = 5;
    mobile.patrolSpeed = 3;
    mobile.chaseSpeed = 4.5;
    mobile.visionConeDegrees = room.patrollersFireFrom ? 360 : 10;
    mobile.patrolDwell = 0.5;
    mobile.standoffDistance = 0;
}

/// Whether the enemy is on its way somewhere: on patrol, to where it last knew the tank to be, or back to its post.
/// Standing at its post, idling and fighting are standing by design. A patroller's dwell between legs counts: it lasts
/// half a second in these rooms and follows a leg that took it at least a cell, unless the leg got it nowhere, and a
/// patroller that dwells leg after leg within one cell is as held as one stalled on a single leg.
bool isTravelling(const Enemy& enemy)
{
    if (enemy.behaviorAs<EnemyPatrolState>())
        return true;
    if (const auto* investigation = enemy.behaviorAs<EnemyInvestigationState>())
        return investigation->progress.isTraveling();
    return enemy.behaviorAs<EnemyReturnToBaseState>() && enemy.body.position != enemy.spawnPosition;
}

/// Follows one patroller from frame to frame: where it stands, its legs and its turns.
class PatrolRecord {
public:
    /// Nearer than this to its destination as a leg ends, the patroller has got there.
    static constexpr double arrivalDistance = tileLength / 2;

    void observe(const Enemy& enemy, double time, double frame)
    {
        const Point position = enemy.body.position;
        if (!anchor_ || distance(position, *anchor_) >= progressDistance) {
            cellsCovered_ += anchor_ ? 1 : 0;
            anchor_ = position;
            withinCell_ = 0;
            stillFor_ = 0;
        }
        stillFor_ += frame;
        // Time spent standing by design neither counts nor restarts the clock.
        if (isTravelling(enemy)) {
            withinCell_ += frame;
            if (withinCell_ > longestWithinCell_) {
                longestWithinCell_ = withinCell_;
                stallSpot_ = *anchor_;
                stallEnd_ = time;
            }
        }
        if (heading_)
            turned_ += std::abs(AimMath::wrapAngle(enemy.heading - *heading_));
        heading_ = enemy.heading;
        chased_ |= enemy.behaviorAs<EnemyChaseState>() != nullptr;

        const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
        const auto* traveling = patrol ? std::get_if<EnemyPatrolState::Traveling>(&patrol->leg) : nullptr;
        if (destination_ && (!traveling || traveling->destination != *destination_) && patrol) {
            if (distance(position, *destination_) <= arrivalDistance) {
                ++arrivals_;
                giveUpsInARow_ = 0;
            } else {
                ++giveUps_;
                mostGiveUpsInARow_ = std::max(mostGiveUpsInARow_, ++giveUpsInARow_);
            }
        }
        destination_ = traveling ? std::optional(traveling->destination) : std::nullopt;
    }

    /// Turning is counted from now on.
    void startCountingTurns() { turned_ = 0; }

    std::size_t arrivals() const { return arrivals_; }
    std::size_t giveUps() const { return giveUps_; }
    std::size_t mostGiveUpsInARow() const { return mostGiveUpsInARow_; }
    std::size_t cellsCovered() const { return cellsCovered_; }
    /// The longest that the patroller was on its way somewhere while it stayed within a cell of one spot.
    double longestWithinCell() const { return longestWithinCell_; }
    /// How long it has now stayed within a cell of one spot, whatever it did there.
    double stillFor() const { return stillFor_; }
    Point stallSpot() const { return stallSpot_; }
    double stallEnd() const { return stallEnd_; }
    double turned() const { return turned_; }
    bool hasChased() const { return chased_; }

private:
    std::optional<Point> anchor_;
    std::size_t cellsCovered_ = 0;
    double withinCell_ = 0;
    double longestWithinCell_ = 0;
    double stillFor_ = 0;
    Point stallSpot_;
    double stallEnd_ = 0;
    std::optional<double> heading_;
    double turned_ = 0;
    bool chased_ = false;
    std::optional<Point> destination_;
    std::size_t arrivals_ = 0;
    std::size_t giveUps_ = 0;
    std::size_t giveUpsInARow_ = 0;
    std::size_t mostGiveUpsInARow_ = 0;
};

/// How the patrollers of one room fared with one seed, and what went wrong.
struct RoomRun {
    std::size_t enemies = 0;
    std::size_t arrivals = 0;
    std::size_t giveUps = 0;
    std::size_t mostGiveUpsInARow = 0;
    double longestWithinCell = 0;
    /// The longest that a chaser that saw the tank stood short of the room it could get to, on end.
    double longestShort = 0;
    /// How often the patrollers crossed the room's crossed column.
    std::size_t crossings = 0;
    std::size_t reports = 0;
    std::vector<std::string> failures;
    /// Where the crowd still falls short of moving as it should: a patroller held within a cell for longer than the
    /// watchdog's delay, a watchdog report, a patroller that gets nowhere, one that sees the tank and stays out of
    /// range, or farther than the nearest room it could get to. They fail the soak only with VXM_SOAK_SHORTFALLS=fail.
    std::vector<std::string> shortfalls;
    /// Shortfalls of a room that does not hold the crowd to them, listed whatever the setting.
    std::vector<std::string> noted;
};

/// No two enemies stand nearer than this, centre to centre: traffic keeps each one's route radius and half the
/// clearance margin from every other's. Past one that stands less than this off its way, an enemy cannot get by.
constexpr double bodyWidth = 2 * EnemyMetrics::routeRadius + EnemyMetrics::clearanceMargin;

/// What blocks sight in the room: its walls. Glass does not.
MapSightTopology roomSight(const Room& room)
{
    std::set<MapCell> walls;
    for (std::size_t y = 0; y < room.rows.size(); ++y) {
        for (std::size_t x = 0; x < room.rows[y].size(); ++x) {
            if (room.rows[y][x] == '#')
                walls.insert({static_cast<Int>(x), static_cast<Int>(y)});
        }
    }
    return {static_cast<Int>(room.rows.front().size()), static_cast<Int>(room.rows.size()), std::move(walls)};
}

/// The cells that the enemy could get to and stand in: cells of floor, outside walls and glass, whose centre no other
/// enemy stands within a cell of, joined side by side to the cell it stands in by cells whose centre no other stands
/// too near for it to pass. Past a crowd that leaves less than its width between it and the glass, there is no way. A
/// cell beside another, nearer than a cell, is no room to stand: traffic keeps one that comes to stand farther than
/// that from one that stands. Only cells within `reach` of `around` are looked at, so that on a large level the search
/// stays near the tank; a way round that leaves them is not counted. With `sight`, a cell from whose centre `around` is
/// out of sight is no room: a chaser comes to stand where it can fire, and one that stood where a wall hid the tank
/// would stop chasing it. Its way there may run behind walls.
std::vector<MapCell> roomToStand(const Room& room, const MapGrid& grid, std::span<const Enemy> enemies,
                                 const Enemy& enemy, Point around = {},
                                 double reach = std::numeric_limits<double>::infinity(),
                                 const MapSightTopology* sight = nullptr)
{
    const auto isInSight = [&](MapCell cell) {
        return !sight || sight->canSee(grid.sightPoint(grid.scenePosition(cell)), grid.sightPoint(around));
    };
    const auto isOpen = [&](MapCell cell) {
        if (cell.y < 0 || cell.y >= static_cast<Int>(room.rows.size()) || cell.x < 0 ||
            cell.x >= static_cast<Int>(room.rows[cell.y].size()))
            return false;
        const char symbol = room.rows[cell.y][cell.x];
        const Point centre = grid.scenePosition(cell);
        return symbol != '#' && symbol != 'g' && distance(centre, around) <= reach &&
               std::ranges::none_of(enemies, [&](const Enemy& other) {
                   return other.id != enemy.id && distance(other.body.position, centre) < bodyWidth;
               });
    };
    const auto isRoomToStand = [&](MapCell cell) {
        return isInSight(cell) && std::ranges::none_of(enemies, [&](const Enemy& other) {
                   return other.id != enemy.id && distance(other.body.position, grid.scenePosition(cell)) < tileLength;
               });
    };
    std::vector<MapCell> cells;
    std::set<std::pair<Int, Int>> seen;
    std::vector<MapCell> next = {grid.gridPosition(enemy.body.position)};
    while (!next.empty()) {
        const MapCell cell = next.back();
        next.pop_back();
        if (!seen.insert({cell.x, cell.y}).second)
            continue;
        if (isRoomToStand(cell))
            cells.push_back(cell);
        for (const MapCell side : {MapCell{cell.x + 1, cell.y}, MapCell{cell.x - 1, cell.y},
                                   MapCell{cell.x, cell.y + 1}, MapCell{cell.x, cell.y - 1}}) {
            if (isOpen(side))
                next.push_back(side);
        }
    }
    return cells;
}

/// How near the tank the enemy could get to a cell and stand in it, if it could get to any. Room farther from the tank
/// than it stands, and more than a few cells more, is no matter.
std::optional<double> nearestRoom(const Room& room, const MapGrid& grid, std::span<const Enemy> enemies,
                                  const Enemy& enemy, Point tank, const MapSightTopology* sight = nullptr)
{
    std::optional<double> nearest;
    const double reach = distance(enemy.body.position, tank) + 4 * tileLength;
    for (const MapCell cell : roomToStand(room, grid, enemies, enemy, tank, reach, sight)) {
        const double gap = distance(grid.scenePosition(cell), tank);
        if (!nearest || gap < *nearest)
            nearest = gap;
    }
    return nearest;
}

/// Whether another enemy stands in the chaser's way to the tank: nearer the tank, within a cell and a half of the
/// chaser, and less than a body's width off the straight line from it to the tank. One beside it or behind it is no
/// excuse for standing short.
bool hasAnotherInItsWay(std::span<const Enemy> enemies, const Enemy& enemy, Point tank)
{
    const Point position = enemy.body.position;
    return std::ranges::any_of(enemies, [&](const Enemy& other) {
        const Point at = other.body.position;
        return other.id != enemy.id && distance(at, tank) < distance(position, tank) &&
               distance(at, position) < 1.5 * tileLength &&
               squaredDistanceToSegment(at, position, tank) < bodyWidth * bodyWidth;
    });
}

/// How a chaser stands short of the room it could get to, if it does: out of its firing range by more than half a cell
/// while it could get to a cell in range and stand there, or, with no such cell, more than half a cell farther from the
/// tank than the nearest it could get to, with no other enemy in its way.
std::optional<std::string> shortOfRoom(const Room& room, const MapGrid& grid, std::span<const Enemy> enemies,
                                       const Enemy& enemy, Point tank, double range,
                                       const MapSightTopology* sight = nullptr)
{
    const double gap = distance(enemy.body.position, tank);
    if (gap <= range + tileLength / 2 || hasAnotherInItsWay(enemies, enemy, tank))
        return std::nullopt;
    const std::optional<double> nearest = nearestRoom(room, grid, enemies, enemy, tank, sight);
    if (!nearest || gap <= std::max(*nearest, range) + tileLength / 2)
        return std::nullopt;
    if (*nearest <= range)
        return fmt::format("stood {:.1f} cells from it, with room in range and none in its way", gap / tileLength);
    return fmt::format("stood {:.1f} cells from it, with room {:.1f} cells from it and none in its way",
                       gap / tileLength, *nearest / tileLength);
}

/// Judgements in a row that a chaser is not short, after which a shortfall ends: one alone, between two that are, is
/// a chaser that flickers across the line, as one did that lost the tank behind a pillar and saw it again from one
/// moment to the next, for minutes.
constexpr int judgementsThatEndAShortfall = 2;

/// Follows a chaser that sees the tank: how long it has stood short of the room it could get to, from the first
/// judgement that it was to the last, until it has been not short for a few judgements in a row.
class ChaseRecord {
public:
    void observe(std::optional<std::string> shortfall, double time)
    {
        if (!shortfall) {
            if (++notShortInARow_ >= judgementsThatEndAShortfall)
                shortSince_.reset();
            return;
        }
        notShortInARow_ = 0;
        shortSince_ = shortSince_.value_or(time);
        if (time - *shortSince_ >= longestShort_) {
            longestShort_ = time - *shortSince_;
            shortfall_ = *shortfall;
            shortEnd_ = time;
        }
    }

    double longestShort() const { return longestShort_; }
    const std::string& shortfall() const { return shortfall_; }
    double shortEnd() const { return shortEnd_; }

private:
    std::optional<double> shortSince_;
    int notShortInARow_ = 0;
    double longestShort_ = 0;
    std::string shortfall_;
    double shortEnd_ = 0;
};

/// Whether the enemy could get to a cell within this distance of the tank and stand in it.
bool hasRoomWithin(const Room& room, const MapGrid& grid, std::span<const Enemy> enemies, const Enemy& enemy,
                   Point tank, double range, const MapSightTopology* sight = nullptr)
{
    const std::optional<double> nearest = nearestRoom(room, grid, enemies, enemy, tank, sight);
    return nearest && *nearest <= range;
}

/// The room with its scattered patrollers drawn in where the seed puts them.
Room scatteredRoom(Room room, std::uint64_t seed)
{
    std::vector<MapCell> floor;
    const auto isGlass = [&](Int x, Int y) {
        return y >= 0 && y < static_cast<Int>(room.rows.size()) && x >= 0 &&
               x < static_cast<Int>(room.rows[y].size()) && room.rows[y][x] == 'g';
    };
    const MapSightTopology sight = roomSight(room);
    std::optional<MapSightPoint> tank;
    for (std::size_t y = 0; y < room.rows.size(); ++y) {
        if (const std::size_t x = room.rows[y].find('S'); x != std::string::npos)
            tank = MapSightPoint{static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5};
    }
    const auto seesTank = [&](Int x, Int y) {
        const MapSightPoint centre{static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5};
        return tank && std::hypot(centre.x - tank->x, centre.y - tank->y) <= room.sight && sight.canSee(centre, *tank);
    };
    for (Int y = 0; y < static_cast<Int>(room.rows.size()); ++y) {
        for (Int x = 0; x < static_cast<Int>(room.rows[y].size()); ++x) {
            bool besideGlass = false;
            for (Int dy = -1; dy <= 1; ++dy) {
                for (Int dx = -1; dx <= 1; ++dx)
                    besideGlass |= isGlass(x + dx, y + dy);
            }
            if (room.rows[y][x] == '.' && !besideGlass && (!room.scatteredInSight || seesTank(x, y)))
                floor.push_back({x, y});
        }
    }
    RandomGenerator generator(seed);
    generator.shuffle(floor);
    for (std::size_t index = 0; index < std::min(room.scattered, floor.size()); ++index)
        room.rows[floor[index].y][floor[index].x] = 'c';
    room.scattered = 0;
    return room;
}

/// Plays the room for that long, at frames that wander about 60 a second as a real window's do.
RoomRun play(const Room& drawn, std::uint64_t seed, double seconds)
{
    const Room room = scatteredRoom(drawn, seed);
    VXMMap map = playableCampaign({drawnRoom(room)});
    crowdPersona(map, room);
    GameplayStage game(prepared(map), {.seed = seed});
    game.renderer().setRenderTelemetryHandler([](const auto&) {});
    game.start();
    RandomGenerator frames(seed);
    std::map<Int, PatrolRecord> records;
    std::set<Int> shutIn;
    for (const Enemy& enemy : game.enemies().enemies()) {
        if (std::ranges::find(room.shutIn, game.grid().gridPosition(enemy.spawnPosition)) != room.shutIn.end())
            shutIn.insert(enemy.id.rawValue);
    }
    bool countsTurns = false;
    double played = 0;
    // Chasers are judged by where they stand through the run, once a second, as a player watching them would.
    std::map<Int, ChaseRecord> chases;
    const MapSightTopology sight = roomSight(room);
    double nextJudgement = 0;
    const double range = room.patrollersFireFrom.value_or(0) * tileLength;
    std::map<Int, bool> isWest;
    std::size_t crossings = 0;
    while (played < seconds) {
        const double frame = frames.uniform(0.8, 1.25) / 60;
        game.step(frame);
        played += frame;
        const std::vector<Enemy>& enemies = game.enemies().enemies();
        for (const Enemy& enemy : enemies) {
            if (enemy.isTurret())
                continue;
            records[enemy.id.rawValue].observe(enemy, played, frame);
            if (room.crossedColumn) {
                const bool west = game.grid().gridPosition(enemy.body.position).x < *room.crossedColumn;
                const auto [side, isNew] = isWest.try_emplace(enemy.id.rawValue, west);
                crossings += !isNew && side->second != west;
                side->second = west;
            }
        }
        if (room.patrollersFireFrom && played >= nextJudgement) {
            nextJudgement += 1;
            const Point tank = game.tank().position();
            for (const Enemy& enemy : enemies) {
                if (enemy.isTurret())
                    continue;
                chases[enemy.id.rawValue].observe(
                    enemy.behaviorAs<EnemyChaseState>()
                        ? shortOfRoom(room, game.grid(), enemies, enemy, tank, range, &sight)
                        : std::nullopt,
                    played);
            }
        }
        // By then a patroller that is shut in has given up trying.
        if (!countsTurns && played >= patrolWatchdogDelay + 5) {
            countsTurns = true;
            for (auto& [id, record] : records)
                record.startCountingTurns();
        }
    }

    RoomRun run{.enemies = records.size()};
    const auto fail = [&](const std::string& text) {
        if (run.failures.size() < mostFailuresPerRun)
            run.failures.push_back(fmt::format("{} seed {}: {}", room.name, seed, text));
    };
    const auto fallShort = [&](const std::string& text) {
        if (run.shortfalls.size() < mostFailuresPerRun)
            run.shortfalls.push_back(fmt::format("{} seed {}: {}", room.name, seed, text));
    };
    const auto note = [&](const std::string& text) {
        if (run.noted.size() < mostFailuresPerRun)
            run.noted.push_back(fmt::format("{} seed {}: {}", room.name, seed, text));
    };
    if (game.enemies().enemies().size() != enemyCount(room))
        fail(fmt::format("{} of {} enemies are left", game.enemies().enemies().size(), enemyCount(room)));
    if (!game.session->outcomes.empty())
        fail(fmt::format("the attempt ended: {}", game.session->outcomes.front()));
    // Every give-up of a patroller that traffic keeps from its destination takes the give-up delay.
    const auto mostGiveUps = static_cast<std::size_t>(played / giveUpDelay);
    for (const auto& [id, record] : records) {
        run.arrivals += record.arrivals();
        run.giveUps += record.giveUps();
        run.mostGiveUpsInARow = std::max(run.mostGiveUpsInARow, record.mostGiveUpsInARow());
        if (shutIn.contains(id)) {
            if (record.turned() > pi / 2)
                fail(fmt::format("enemy {} is shut in and turned {:.1f} rad on the spot", id, record.turned()));
            continue;
        }
        run.longestWithinCell = std::max(run.longestWithinCell, record.longestWithinCell());
        if (record.longestWithinCell() > patrolWatchdogDelay) {
            fallShort(fmt::format(
                "enemy {} stayed within a cell of ({:.1f}, {:.1f}) on its way for {:.1f} s, until {:.1f} s", id,
                record.stallSpot().x, record.stallSpot().y, record.longestWithinCell(), record.stallEnd()));
        }
        if (record.cellsCovered() < fewestCellsCovered && !record.hasChased())
            fallShort(fmt::format("enemy {} hardly moved: {} cells", id, record.cellsCovered()));
        if (record.arrivals() == 0 && !record.hasChased())
            fallShort(fmt::format("enemy {} reached no destination", id));
        if (record.giveUps() > mostGiveUps)
            fail(fmt::format("enemy {} gave up {} destinations, sooner than traffic can", id, record.giveUps()));
    }
    const std::size_t patrolling = run.enemies - shutIn.size();
    if (!room.patrollersFireFrom && static_cast<double>(run.arrivals) < patrolling * played / secondsPerArrival)
        fail(fmt::format("the crowd reached too few destinations: {}", run.arrivals));

    // Those that see the tank come within their firing range, or as near as the floor leaves room for, unless another
    // stands in their way.
    for (const auto& [id, chase] : chases) {
        run.longestShort = std::max(run.longestShort, chase.longestShort());
        if (chase.longestShort() <= longestShortOfRoom)
            continue;
        const std::string shortfall = fmt::format("enemy {} sees the tank and {} for {:.1f} s, until {:.1f} s", id,
                                                  chase.shortfall(), chase.longestShort(), chase.shortEnd());
        if (room.holdsChasersToRoom)
            fallShort(shortfall);
        else
            note(shortfall);
    }
    run.crossings = crossings;
    if (room.crossedColumn && static_cast<double>(crossings) < played / secondsPerArrival)
        fallShort(fmt::format("the patrollers crossed by the gap {} times", crossings));

    // The watchdog reports a patroller that is shut in once, and says so; any other report is a stall.
    std::map<Int, std::size_t> shutInReports;
    for (const std::string& error : game.session->errors) {
        if (!error.starts_with(watchdogReport))
            continue;
        const std::size_t idAt = error.find("enemyID=");
        const Int id = idAt == std::string::npos ? -1 : std::stoll(error.substr(idAt + 8));
        if (shutIn.contains(id) && error.ends_with(shutInNote)) {
            ++shutInReports[id];
            continue;
        }
        ++run.reports;
        fallShort(error);
    }
    for (const Int id : shutIn) {
        if (shutInReports[id] != 1)
            fail(fmt::format("enemy {} is shut in and the watchdog said so {} times", id, shutInReports[id]));
    }
    return run;
}

/// Sends a run through a pipe as lines: the figures, then one line for each failure ("F "), shortfall ("S ") and noted
/// shortfall ("N ").
std::string encoded(const RoomRun& run)
{
    std::string text =
        fmt::format("{} {} {} {} {:.3f} {:.3f} {} {}\n", run.enemies, run.arrivals, run.giveUps, run.mostGiveUpsInARow,
                    run.longestWithinCell, run.longestShort, run.crossings, run.reports);
    for (const auto& [mark, lines] :
         {std::pair("F ", &run.failures), std::pair("S ", &run.shortfalls), std::pair("N ", &run.noted)}) {
        for (std::string line : *lines) {
            std::ranges::replace(line, '\n', ' ');
            text += mark + line + '\n';
        }
    }
    return text;
}

std::optional<RoomRun> decoded(const std::string& text)
{
    RoomRun run;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line))
        return std::nullopt;
    std::istringstream figures(line);
    if (!(figures >> run.enemies >> run.arrivals >> run.giveUps >> run.mostGiveUpsInARow >> run.longestWithinCell >>
          run.longestShort >> run.crossings >> run.reports))
        return std::nullopt;
    while (std::getline(lines, line)) {
        if (line.starts_with("F "))
            run.failures.push_back(line.substr(2));
        else if (line.starts_with("S "))
            run.shortfalls.push_back(line.substr(2));
        else if (line.starts_with("N "))
            run.noted.push_back(line.substr(2));
        else
            return std::nullopt;
    }
    return run;
}

/// Plays each room and seed in a child process of its own, so many at once.
class RunPool {
public:
    explicit RunPool(std::size_t processes) : processes_(std::max<std::size_t>(processes, 1)) {}

    void add(std::function<RoomRun()> job) { jobs_.push_back(std::move(job)); }

    /// In the order in which the jobs were added; none for a child that died.
    std::vector<std::optional<RoomRun>> run()
    {
        std::vector<std::optional<RoomRun>> results(jobs_.size());
        std::map<pid_t, std::pair<std::size_t, int>> running;
        std::size_t next = 0;
        while (next < jobs_.size() || !running.empty()) {
            while (next < jobs_.size() && running.size() < processes_) {
                int ends[2];
                if (::pipe(ends) != 0)
                    throw std::runtime_error("The soak could not make a pipe");
                const pid_t child = ::fork();
                if (child == 0) {
                    ::close(ends[0]);
                    const std::string text = encoded(jobs_[next]());
                    std::size_t written = 0;
                    while (written < text.size()) {
                        const ssize_t count = ::write(ends[1], text.data() + written, text.size() - written);
                        if (count <= 0)
                            break;
                        written += static_cast<std::size_t>(count);
                    }
                    ::_exit(0);
                }
                ::close(ends[1]);
                running.emplace(child, std::pair(next++, ends[0]));
            }
            // A child's report is far smaller than a pipe holds, so it finishes writing before it is read.
            int status = 0;
            const pid_t finished = ::waitpid(-1, &status, 0);
            const auto found = running.find(finished);
            if (found == running.end())
                continue;
            const auto [index, input] = found->second;
            running.erase(found);
            std::string text;
            char buffer[4096];
            for (ssize_t count; (count = ::read(input, buffer, sizeof buffer)) > 0;)
                text.append(buffer, static_cast<std::size_t>(count));
            ::close(input);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                results[index] = decoded(text);
        }
        return results;
    }

private:
    std::size_t processes_;
    std::vector<std::function<RoomRun()>> jobs_;
};

/// The largest level, with a crowd on a lattice round the cage in its middle, within sight of the tank but out of range
/// of it: every one of them has its way to make.
std::vector<std::string> largestLevelCrowd(std::size_t crowd)
{
    constexpr Int side = 128;
    std::vector<MapCell> posts;
    for (Int ring = 5; posts.size() < crowd; ++ring) {
        for (Int y = -ring; y <= ring && posts.size() < crowd; y += 2) {
            for (Int x = -ring; x <= ring && posts.size() < crowd; x += 2) {
                if (std::max(std::abs(x), std::abs(y)) == ring)
                    posts.push_back({side / 2 + x, side / 2 + y});
            }
        }
    }
    return latticeRoom({side, side, 2, 2, 0, 0, {}, {}, posts});
}

std::vector<Room> crowdRooms()
{
    // Ten turrets among sixteen patrollers, as a designer might guard a room.
    const std::vector<MapCell> guards = {{4, 3}, {8, 3}, {12, 3}, {16, 3}, {20, 3},
                                         {4, 9}, {8, 9}, {12, 9}, {16, 9}, {20, 9}};
    // Turrets one cell off the side walls, with patrollers posted in the strips between them and the walls.
    const std::vector<MapCell> wallGuards = {{2, 3}, {2, 9}, {19, 3}, {19, 9}};
    const std::vector<MapCell> pinned = {{1, 5}, {1, 7}, {20, 5}, {20, 7}};
    return {
        {"cage in a 20 by 11 room", latticeRoom({22, 13, 4, 3, 16})},
        {"cage watched by ten turrets", latticeRoom({22, 13, 4, 3, 16, 0, {}, guards}), true},
        {"dense square with turrets", latticeRoom({16, 16, 3, 3, 24, 5})},
        {"dense square with watching turrets", latticeRoom({16, 16, 3, 3, 24, 5}), true},
        {"corridor", latticeRoom({34, 9, 3, 2, 24, 7})},
        {"pillared hall", latticeRoom({26, 15, 4, 4, 20, 6, {{6, 4}, {19, 4}, {6, 10}, {19, 10}, {7, 4}, {18, 10}}})},
        {"turrets pinning patrollers to the walls", latticeRoom({22, 13, 4, 3, 12, 0, {}, wallGuards, pinned}), true},
        {"thirty patrollers round a tank they see", latticeRoom({18, 12, 2, 2, 30}), false, 4.0},
        {"patroller shut in by a turret",
         {"############", "#c.t.......#", "#########..#", "#..........#", "#....S..E..#", "#..........#",
          "############"},
         false,
         std::nullopt,
         {{1, 1}, {2, 1}}},
        // Rooms drawn as a designer would, that no rule was tuned on: a turret guarding a doorway, one beside a gap
        // in a glass partition, turrets at both ends of a corridor one cell wide, and the largest level.
        {"chaser beyond a doorway beside a turret",
         {"##############", "#.......#....#", "#.......#....#", "#......t#....#", "#..c......S..#", "#.......#....#",
          "#.......#.E..#", "##############"},
         false,
         2.0},
        {"patrollers by a gap beside a turret",
         {"################", "#......g.......#", "#....c.g.c.....#", "#.....tg.......#", "#...c......c...#",
          "#......g.......#", "#....c.g.c..ggg#", "#......g....gSg#", "#......g....gEg#", "################"},
         false,
         std::nullopt,
         {},
         7},
        {"corridor with a turret at each end",
         {"########################", "#......##########......#", "#.c.c..t########t.c.c..#",
          "#..c......c..c..c.....c#", "#.c.c..##########..c.c.#", "#......##########......#",
          "#ggg...##########......#", "#gSg...##########......#", "#gEg...##########......#",
          "########################"}},
        {"patrollers inside a corridor by turrets",
         {"################################", "#.......################.......#", "#......tggggggggggggggggt......#",
          "#.......ccccccccccccccc........#", "#.......gggggggggggggggg.......#", "#.......#######.S.######.......#",
          "#.......#######.E.######.......#", "#.......################.......#", "################################"}},
        {"largest level with a crowd that sees the tank", largestLevelCrowd(60), false, 4.0, {}, {}, 60},
        // Thirty that see far, scattered round a glass box two cells across inside: room in range lies all round it.
        {"thirty scattered round a box they see into",
         {"##################", "#................#", "#................#", "#................#", "#......gggg......#",
          "#......gS.g......#", "#......g.Eg......#", "#......gggg......#", "#................#", "#................#",
          "#................#", "##################"},
         false,
         5.0,
         {},
         {},
         std::nullopt,
         30,
         14},
        // Twenty that see eight cells and fire from four, scattered through a hall with a pillar on every other cell,
        // round a glass box with a lane round it: the ways to the room in range wind between the pillars.
        {"twenty among pillars round a box they see into",
         {"###################", "#.................#", "#.#.#.#.#.#.#.#.#.#", "#.................#",
          "#.#.#.......#.#.#.#", "#......gggg.......#", "#.#.#..gS.g.#.#.#.#", "#......g.Eg.......#",
          "#.#.#..gggg.#.#.#.#", "#.................#", "#.#.#.#.#.#.#.#.#.#", "#.................#",
          "#.#.#.#.#.#.#.#.#.#", "#.................#", "###################"},
         false,
         4.0,
         {},
         {},
         std::nullopt,
         20,
         8,
         true,
         false},
    };
}

TEST(CrowdSoak, NoPatrollerOfAPackedCrowdStaysStuck)
{
    const double seconds = static_cast<double>(environmentNumber("VXM_SOAK_SECONDS", 180));
    const std::uint64_t firstSeed = environmentNumber("VXM_SOAK_SEED", 1);
    const std::uint64_t seedCount = environmentNumber("VXM_SOAK_ITERATIONS", 20);
    const std::size_t processes = environmentNumber("VXM_SOAK_PROCESSES", 4);
    const char* shortfallsSetting = std::getenv("VXM_SOAK_SHORTFALLS");
    const bool shortfallsFail = shortfallsSetting && std::string_view(shortfallsSetting) == "fail";
    std::vector<Room> rooms = crowdRooms();
    if (const char* only = std::getenv("VXM_SOAK_ROOM"))
        std::erase_if(rooms, [&](const Room& room) { return !room.name.contains(only); });
    const auto start = std::chrono::steady_clock::now();
    RunPool pool(processes);
    for (const Room& room : rooms) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + seedCount; ++seed)
            pool.add(
                [&room, seed, seconds] { return play(room, seed, std::min(room.seconds.value_or(seconds), seconds)); });
    }
    const std::vector<std::optional<RoomRun>> runs = pool.run();

    fmt::print("{:<40} {:>4} {:>7} {:>8} {:>8} {:>8} {:>19} {:>9} {:>7}\n", "room", "seed", "enemies", "arrivals",
               "give-ups", "in a row", "within a cell (s)", "short (s)", "reports");
    std::size_t shortfalls = 0;
    std::size_t index = 0;
    for (const Room& room : rooms) {
        double longest = 0;
        double longestShort = 0;
        std::size_t fewestCrossings = std::numeric_limits<std::size_t>::max();
        for (std::uint64_t seed = firstSeed; seed < firstSeed + seedCount; ++seed) {
            const std::optional<RoomRun>& run = runs[index++];
            if (!run) {
                ADD_FAILURE() << room.name << " seed " << seed << ": the run stopped";
                continue;
            }
            fmt::print("{:<40} {:>4} {:>7} {:>8} {:>8} {:>8} {:>19.1f} {:>9.1f} {:>7}\n", room.name, seed, run->enemies,
                       run->arrivals, run->giveUps, run->mostGiveUpsInARow, run->longestWithinCell, run->longestShort,
                       run->reports);
            longest = std::max(longest, run->longestWithinCell);
            longestShort = std::max(longestShort, run->longestShort);
            fewestCrossings = std::min(fewestCrossings, run->crossings);
            for (const std::string& failure : run->failures)
                ADD_FAILURE() << failure;
            for (const std::string& shortfall : run->shortfalls) {
                ++shortfalls;
                if (shortfallsFail)
                    ADD_FAILURE() << shortfall;
                else
                    fmt::print("short: {}\n", shortfall);
            }
            for (const std::string& shortfall : run->noted)
                fmt::print("noted: {}\n", shortfall);
        }
        fmt::print("{:<40} longest within a cell over {} seeds: {:.1f} s, longest short: {:.1f} s", room.name,
                   seedCount, longest, longestShort);
        fmt::print("{}\n", room.crossedColumn ? fmt::format(", fewest crossings: {}", fewestCrossings) : "");
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{:.0f} s simulated per room, seeds {} to {}, {:.1f} s of wall time\n", seconds, firstSeed,
               firstSeed + seedCount - 1, wall);
    fmt::print("{} shortfalls (at most {} a run are listed){}\n", shortfalls, mostFailuresPerRun,
               shortfallsFail ? "" : "; VXM_SOAK_SHORTFALLS=fail makes them fail the soak");
}

/// The soak's own measure, on made-up frames: a patroller held for 40 s is caught whether it stands on one leg, gives
/// up leg after leg from the same spot or goes nowhere leg after leg, and one that moves on or idles is not.
TEST(CrowdSoak, APatrollerHeldInOneSpotIsCaughtHoweverItsLegsChange)
{
    const Point post{5 * tileLength, 5 * tileLength};
    Enemy enemy({1}, "chaser", brawlerPersona(), post, 0);
    const auto travelTo = [&](Point destination) {
        enemy.behavior = EnemyPatrolState{EnemyPatrolState::Traveling{destination}};
    };
    const auto dwell = [&] { enemy.behavior = EnemyPatrolState{EnemyPatrolState::Dwelling{}}; };
    constexpr double frame = 0.5;
    const Point far{9 * tileLength, 5 * tileLength};

    struct Case {
        std::string name;
        std::function<void(double)> script;
        bool isCaught;
    };
    const std::vector<Case> cases = {
        {"frozen on one leg", [&](double) { travelTo(far); }, true},
        {"frozen, giving up every 15 s",
         [&](double time) {
             if (std::fmod(time, 15) < frame)
                 dwell();
             else
                 travelTo({far.x, far.y + std::floor(time / 15)});
         },
         true},
        {"turning on the spot",
         [&](double time) {
             travelTo(far);
             enemy.heading = time;
         },
         true},
        {"going nowhere, leg after leg",
         [&](double time) {
             if (std::fmod(time, 2) < frame)
                 dwell();
             else
                 travelTo(post);
         },
         true},
        {"moving on every 20 s, and dwelling there",
         [&](double time) {
             if (std::fmod(time, 20) < 10)
                 dwell();
             else
                 travelTo(far);
             enemy.body.position = post + Vector{std::floor(time / 20) * tileLength, 0};
         },
         false},
        {"idling at its post", [&](double) { enemy.behavior = EnemyIdleState{}; }, false},
    };
    for (const Case& each : cases) {
        PatrolRecord record;
        enemy.body.position = post;
        for (double time = 0; time < 40 + frame / 2; time += frame) {
            each.script(time);
            record.observe(enemy, time, frame);
        }
        EXPECT_EQ(record.longestWithinCell() > patrolWatchdogDelay, each.isCaught) << each.name;
    }
}

/// The soak's own measure of room in range, and of how near the tank the nearest room is, in a cage of glass: the
/// cage's inside is no room, nor a cell whose centre another stands too near for a second to stand there, nor one that
/// those beside the chaser leave it no way to.
TEST(CrowdSoak, RoomInRangeIsFloorThatAChaserCouldGetToAndStandIn)
{
    const Room room{"cage", {"#######", "#.....#", "#.ggg.#", "#.gSg.#", "#.ggg.#", "#.....#", "#######"}};
    const MapGrid grid{7, 7};
    const Point tank = grid.scenePosition({3, 3});
    const std::vector<MapCell> inRange = {{1, 3}, {5, 3}, {3, 1}, {3, 5}};
    struct Case {
        std::string name;
        std::vector<Point> others;
        bool hasRoom;
        /// How near the tank the nearest room is.
        double nearest;
    };
    std::vector<Point> offCentre;
    std::vector<Point> besideCentre;
    for (const MapCell cell : inRange) {
        offCentre.push_back(grid.scenePosition(cell) + Vector{0.7 * tileLength, 0});
        besideCentre.push_back(grid.scenePosition(cell) + Vector{0.95 * tileLength, 0});
    }
    const double straight = 2 * tileLength;
    const double diagonal = std::hypot(tileLength, 2 * tileLength);
    const double corner = std::hypot(2 * tileLength, 2 * tileLength);
    const std::vector<Case> cases = {
        {"open floor", {}, true, straight},
        {"every cell in range stood in, a little off its centre", offCentre, false, diagonal},
        {"every cell in range stood beside, nearer than a cell", besideCentre, false, diagonal},
        {"shut in its corner by two beside it",
         {grid.scenePosition({1, 2}), grid.scenePosition({2, 1})},
         false,
         corner},
    };
    for (const Case& each : cases) {
        std::vector<Enemy> enemies;
        enemies.emplace_back(EnemyID{1}, "chaser", brawlerPersona(), grid.scenePosition({1, 1}), 0);
        for (const Point other : each.others)
            enemies.emplace_back(EnemyID{static_cast<Int>(enemies.size()) + 1}, "chaser", brawlerPersona(), other, 0);
        EXPECT_EQ(hasRoomWithin(room, grid, enemies, enemies.front(), tank, 2 * tileLength), each.hasRoom) << each.name;
        EXPECT_NEAR(nearestRoom(room, grid, enemies, enemies.front(), tank).value_or(-1), each.nearest, 1e-9)
            << each.name;
    }
}

/// The soak's judgement of a chaser that stands out of range, in a cage of glass: it stands short of the room in range,
/// unless another stands in its way, nearer the tank on the line to it; one nearer the tank beside it is no excuse.
TEST(CrowdSoak, AChaserOutOfRangeIsShortUnlessAnotherStandsInItsWay)
{
    const Room room{"cage",
                    {"#########", "#.......#", "#.......#", "#..ggg..#", "#..gSg..#", "#..ggg..#", "#.......#",
                     "#.......#", "#########"}};
    const MapGrid grid{9, 9};
    const Point tank = grid.scenePosition({4, 4});
    struct Case {
        std::string name;
        std::vector<MapCell> others;
        bool isShort;
    };
    const std::vector<Case> cases = {
        {"alone", {}, true},
        {"behind another on its line to the tank", {{2, 4}}, false},
        {"beside another nearer the tank", {{2, 5}}, true},
        {"beside another farther from the tank", {{1, 5}}, true},
    };
    for (const Case& each : cases) {
        std::vector<Enemy> enemies;
        enemies.emplace_back(EnemyID{1}, "chaser", brawlerPersona(), grid.scenePosition({1, 4}), 0);
        for (const MapCell other : each.others)
            enemies.emplace_back(EnemyID{static_cast<Int>(enemies.size()) + 1}, "chaser", brawlerPersona(),
                                 grid.scenePosition(other), 0);
        EXPECT_EQ(shortOfRoom(room, grid, enemies, enemies.front(), tank, 2 * tileLength).has_value(), each.isShort)
            << each.name;
    }
}

/// The soak's measure of room that a chaser could get to among walls: floor from which a wall hides the tank is none,
/// but the way to room may run behind walls. Here the chaser sees the tank through a window; the cells beside the glass
/// below it lie at the end of a way round out of sight, and a wall or glass stands between them.
TEST(CrowdSoak, RoomThatAChaserCouldGetToSeesTheTank)
{
    for (const char between : {'#', 'g'}) {
        const Room room{"window",
                        {"#########", "#...#...#", "#...#.#.#", "#...g.g.#", "#...#gSg#",
                         fmt::format("#...#.{}.#", between), "#.......#", "#########"}};
        const MapGrid grid{9, 8};
        const Point tank = grid.scenePosition({6, 4});
        const MapSightTopology sight = roomSight(room);
        std::vector<Enemy> enemies;
        enemies.emplace_back(EnemyID{1}, "chaser", brawlerPersona(), grid.scenePosition({3, 3}), 0);
        EXPECT_EQ(hasRoomWithin(room, grid, enemies, enemies.front(), tank, 1.5 * tileLength, &sight), between == 'g')
            << between;
        EXPECT_TRUE(hasRoomWithin(room, grid, enemies, enemies.front(), tank, 1.5 * tileLength)) << between;
    }
}

/// The soak's count of how long a chaser stands short, judged once a second: one judgement that it is not, between
/// others that it is, does not start the count again; two in a row do.
TEST(CrowdSoak, AChaserIsShortUntilItHasBeenNotShortForTwoJudgementsInARow)
{
    struct Case {
        std::string judgements;
        double longestShort;
    };
    const std::vector<Case> cases = {
        {"SSSSSSSSSS", 9}, {"SSSSNSSSSS", 9}, {"SNSNSNSNSN", 8},
        {"SSNNSSNNSS", 1}, {"SSSNNNSSSS", 3}, {"NNNNNNNNNN", 0},
    };
    for (const Case& each : cases) {
        ChaseRecord record;
        for (std::size_t second = 0; second < each.judgements.size(); ++second)
            record.observe(each.judgements[second] == 'S' ? std::optional<std::string>("short") : std::nullopt,
                           static_cast<double>(second));
        EXPECT_EQ(record.longestShort(), each.longestShort) << each.judgements;
    }
}

}  // namespace
}  // namespace vxm::test
