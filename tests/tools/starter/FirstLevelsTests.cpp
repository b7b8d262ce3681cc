#include "VXMMapCore/geometry/LevelReachability.h"
#include "VXMMapCore/geometry/MapSightTopology.h"
#include "tools/starter/StarterCampaign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <ranges>

// The first two levels are where a newcomer learns to drive and shoot, so these checks hold them to what they teach.
namespace vxm::starter {
namespace {

/// An enemy that is there from the start, with where it can put a shot.
struct Enemy {
    MapCell cell;
    double range;
    /// How far from its cell a mobile enemy's patrol takes it; a turret stays.
    double patrolRadius;
};

/// What the tank meets on one level: where it can drive and shoot, and what enemies can see.
class Level {
public:
    Level(const VXMMap& map, const MapLevel& level) : level_(level), stopsTank_(level)
    {
        std::set<MapCell> blocksSight;
        for (const MapPlacement& placement : level.placements) {
            const MapTile* tile = map.tile(placement.tileID);
            if (tile->collidable)
                stopsShot_.insert(placement.cell());
            if (tile->collidable && tile->source.kind != MapTileSource::Kind::touchWall)  // a nudge opens these
                stopsTank_.insert(placement.cell());
            if (tile->blocksVision)
                blocksSight.insert(placement.cell());
            for (const auto& [id, step] : arrowSteps) {
                if (placement.tileID == id)
                    arrows_.push_back({placement.cell(), step});
            }
        }
        sight_.emplace(level.width, level.height, std::move(blocksSight));
        for (const MapEntityPlacement& entity : level.entities) {
            if (!entity.isMob())
                continue;
            const MapMob& mob = *map.mob(entity.id);
            const auto& mobile = map.persona(mob.personaID)->configuration.archetype.mobile;
            enemies_.push_back({entity.cell, mob.configuration.firingRange, mobile ? mobile->patrolRadius : 0});
        }
    }

    const MapLevel& level() const { return level_; }
    const std::vector<Enemy>& enemies() const { return enemies_; }

    /// Whether an enemy could fire at the tank anywhere in the cell: in range, and, for a turret, in sight.
    bool canFireAt(const Enemy& enemy, MapCell cell) const
    {
        const double x = enemy.cell.x + 0.5;
        const double y = enemy.cell.y + 0.5;
        const double dx = x - std::clamp(x, double(cell.x), cell.x + 1.0);
        const double dy = y - std::clamp(y, double(cell.y), cell.y + 1.0);
        if (std::hypot(dx, dy) > enemy.range + enemy.patrolRadius)
            return false;
        if (enemy.patrolRadius > 0)
            return true;  // it moves, so walls are no shelter
        for (const double u : {0.1, 0.5, 0.9}) {
            for (const double v : {0.1, 0.5, 0.9}) {
                if (sight_->canSee({x, y}, {cell.x + u, cell.y + v}))
                    return true;
            }
        }
        return false;
    }

    bool canBeFiredAt(MapCell cell) const
    {
        return std::ranges::any_of(enemies_, [&](const Enemy& enemy) { return canFireAt(enemy, cell); });
    }

    /// Whether a tank in the cell has an enemy on its screen with nothing between them: it can shoot, and a newcomer
    /// wants to. The play-test's smallest window shows 426⅔ by 240 points of the world, 26⅔ by 15 cells.
    bool canShootAnEnemyFrom(MapCell cell) const
    {
        constexpr double halfWidth = 40.0 / 3;
        constexpr double halfHeight = 7.5;
        const MapSightPoint tank{cell.x + 0.5, cell.y + 0.5};
        return std::ranges::any_of(enemies_, [&](const Enemy& enemy) {
            const MapSightPoint target{enemy.cell.x + 0.5, enemy.cell.y + 0.5};
            return std::abs(target.x - tank.x) <= halfWidth && std::abs(target.y - tank.y) <= halfHeight &&
                   sight_->canSee(tank, target);
        });
    }

    /// Where the tank can drive from the start.
    CellMask drivable() const { return reachableCells(level_, stopsTank_); }

    /// Where the tank can drive from the start without setting foot on a trigger's cells.
    CellMask before(const MapTrigger& trigger) const
    {
        CellMask blocked = stopsTank_;
        for (const MapCell cell : trigger.cells)
            blocked.insert(cell);
        return reachableCells(level_, blocked);
    }

    /// A shortest drive to any of the goals, from the start to the first one it reaches; cells outside `within`
    /// are never entered. Empty when no goal can be reached.
    static std::vector<MapCell> route(MapCell from, const std::set<MapCell>& goals, const CellMask& within)
    {
        std::map<MapCell, MapCell> cameFrom{{from, from}};
        for (std::deque<MapCell> frontier{from}; !frontier.empty(); frontier.pop_front()) {
            const MapCell cell = frontier.front();
            if (goals.contains(cell)) {
                std::vector<MapCell> path{cell};
                while (path.back() != from)
                    path.push_back(cameFrom.at(path.back()));
                std::ranges::reverse(path);
                return path;
            }
            for (const MapCell next :
                 {MapCell{cell.x + 1, cell.y}, {cell.x - 1, cell.y}, {cell.x, cell.y + 1}, {cell.x, cell.y - 1}}) {
                if ((within.contains(next) || goals.contains(next)) && cameFrom.emplace(next, cell).second)
                    frontier.push_back(next);
            }
        }
        return {};
    }

    /// The open cells a floor arrow points along, up to the first that stops a shot.
    struct Line {
        MapCell arrow;
        std::vector<MapCell> cells;
    };

    std::vector<Line> arrowLines() const
    {
        std::vector<Line> lines;
        for (const auto& [start, step] : arrows_) {
            Line line{start, {}};
            for (MapCell cell{start.x + step.x, start.y + step.y}; level_.contains(cell) && !stopsShot_.contains(cell);
                 cell = {cell.x + step.x, cell.y + step.y})
                line.cells.push_back(cell);
            lines.push_back(std::move(line));
        }
        return lines;
    }

private:
    static constexpr std::array<std::pair<std::string_view, MapCell>, 4> arrowSteps{
        {{"arrow-up", {0, -1}}, {"arrow-right", {1, 0}}, {"arrow-down", {0, 1}}, {"arrow-left", {-1, 0}}}};

    const MapLevel& level_;
    CellMask stopsTank_;
    std::set<MapCell> stopsShot_;
    std::optional<MapSightTopology> sight_;
    std::vector<std::pair<MapCell, MapCell>> arrows_;
    std::vector<Enemy> enemies_;
};

/// The trigger whose message holds the words.
const MapTrigger* lesson(const MapLevel& level, std::string_view words)
{
    const auto found = std::ranges::find_if(level.triggers, [&](const MapTrigger& trigger) {
        return trigger.action.isManagerMessage() && trigger.action.message().contains(words);
    });
    return found == level.triggers.end() ? nullptr : &*found;
}

const MapTrigger* firingLesson(const MapLevel& level)
{
    return lesson(level, "SPACE fires");
}

TEST(FirstLevel, NothingCanFireBeforeTheFiringLesson)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels.front());
    const MapTrigger* lesson = firingLesson(level.level());
    ASSERT_NE(lesson, nullptr);
    for (const MapCell cell : level.before(*lesson).cells()) {
        EXPECT_FALSE(level.canBeFiredAt(cell)) << cell.x << "," << cell.y;
        EXPECT_FALSE(level.canShootAnEnemyFrom(cell)) << cell.x << "," << cell.y;
    }
}

TEST(FirstLevel, NoFragmentCanBePickedUpBeforeTheMessageThatExplainsIt)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels.front());
    const MapTrigger* explained = lesson(level.level(), "fragments");
    ASSERT_NE(explained, nullptr);
    const CellMask before = level.before(*explained);
    for (const MapEntityPlacement& entity : level.level().entities) {
        const bool isFragment =
            entity.isPowerup() && map.powerup(entity.id)->effect.kind == MapPowerupEffect::Kind::upgradeFragment;
        EXPECT_FALSE(isFragment && before.contains(entity.cell)) << entity.cell.x << "," << entity.cell.y;
    }
}

// A newcomer read stripes across a doorway as a closed gate, and shot at them.
TEST(FirstLevel, NoStripesLieOnTheWayToTheFiringLesson)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels.front());
    const MapTrigger* found = firingLesson(level.level());
    ASSERT_NE(found, nullptr);
    const CellMask before = level.before(*found);
    for (const MapPlacement& placement : level.level().placements) {
        const bool onTheWay = before.contains(placement.cell()) || found->cells.contains(placement.cell());
        EXPECT_FALSE(onTheWay && placement.tileID.str().starts_with("stripes")) << placement.x << "," << placement.y;
    }
}

// The floor arrows are the way a newcomer drives, and a shot flies straight along a row or a column.
TEST(FirstLevel, TheArrowsLeadThroughTheFiringLessonStraightAtTheFirstTarget)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels.front());
    const MapTrigger* found = firingLesson(level.level());
    ASSERT_NE(found, nullptr);
    const MapTrigger& lesson = *found;
    // The first target is the enemy that the tank reaches first on from the lesson.
    std::set<MapCell> enemyCells;
    for (const Enemy& enemy : level.enemies())
        enemyCells.insert(enemy.cell);
    const std::vector<MapCell> onwards = Level::route(*lesson.cells.begin(), enemyCells, level.drivable());
    ASSERT_FALSE(onwards.empty());
    const Enemy& first = *std::ranges::find(level.enemies(), onwards.back(), &Enemy::cell);
    const auto leadsThroughTheLesson = [&](const Level::Line& line) {
        const auto crossing =
            std::ranges::find_if(line.cells, [&](MapCell cell) { return lesson.cells.contains(cell); });
        return crossing != line.cells.end() && std::find(crossing, line.cells.end(), first.cell) != line.cells.end();
    };
    EXPECT_TRUE(std::ranges::any_of(level.arrowLines(), leadsThroughTheLesson));
}

TEST(FirstLevel, EverySentryStandsAtTheEndOfAnArrowsLineBeyondItsReach)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels.front());
    for (const Enemy& enemy : level.enemies()) {
        const auto linesUp = [&](const Level::Line& line) {
            return std::ranges::find(line.cells, enemy.cell) != line.cells.end() && !level.canFireAt(enemy, line.arrow);
        };
        EXPECT_TRUE(std::ranges::any_of(level.arrowLines(), linesUp)) << enemy.cell.x << "," << enemy.cell.y;
    }
}

// Seen along an arrow, a sentry behind the exit hides in it, and both go dark together.
TEST(FirstLevel, NoArrowLeadsThroughTheExitToASentry)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels.front());
    const MapCell exit = level.level().exitCell.value();
    for (const Level::Line& line : level.arrowLines()) {
        const auto atExit = std::ranges::find(line.cells, exit);
        for (const Enemy& enemy : level.enemies()) {
            EXPECT_TRUE(atExit == line.cells.end() ||
                        std::find(atExit, line.cells.end(), enemy.cell) == line.cells.end())
                << "arrow at " << line.arrow.x << "," << line.arrow.y;
        }
    }
}

// A newcomer steers into a doorway at an angle; one only a tank wide catches it on its corners.
TEST(FirstLevel, FacingWallsStandAtLeastThreeCellsApart)
{
    constexpr Int narrowest = 3;
    const VXMMap map = campaign();
    const MapLevel& level = map.levels.front();
    std::set<MapCell> walls;
    for (const MapPlacement& placement : level.placements) {
        const MapTile* tile = map.tile(placement.tileID);
        if (tile->collidable && tile->source.kind == MapTileSource::Kind::autotile)
            walls.insert(placement.cell());
    }
    const auto isWall = [&](MapCell cell) { return !level.contains(cell) || walls.contains(cell); };
    for (Int y = 0; y < level.height; ++y) {
        for (Int x = 0; x < level.width; ++x) {
            if (isWall({x, y}))
                continue;
            for (const MapCell step : {MapCell{1, 0}, MapCell{0, 1}}) {
                Int span = 1;
                for (const Int sign : {1, -1}) {
                    for (MapCell cell{x + sign * step.x, y + sign * step.y}; !isWall(cell);
                         cell = {cell.x + sign * step.x, cell.y + sign * step.y})
                        ++span;
                }
                EXPECT_GE(span, narrowest) << x << "," << y;
            }
        }
    }
}

// The first trigger on the way out of the start is the mouth of the corridor into the stores.
TEST(SecondLevel, TheTankReachesTheCorridorsMouthOutOfReachWithEnergyAtHand)
{
    const VXMMap map = campaign();
    const Level level(map, map.levels[1]);
    const MapTrigger* mouth = nullptr;
    std::vector<MapCell> route;
    for (const MapTrigger& trigger : level.level().triggers) {
        std::vector<MapCell> drive = Level::route(level.level().startCell, trigger.cells, level.before(trigger));
        if (!drive.empty() && (route.empty() || drive.size() < route.size()))
            std::tie(mouth, route) = std::pair{&trigger, std::move(drive)};
    }
    ASSERT_NE(mouth, nullptr);
    for (const MapCell cell : route)
        EXPECT_FALSE(level.canBeFiredAt(cell)) << cell.x << "," << cell.y;

    // Energy that the tank passes by is wasted on a full gun, so it lies aside, a short drive back from the mouth.
    constexpr std::size_t shortDrive = 10;
    const CellMask before = level.before(*mouth);
    std::set<MapCell> energy;
    for (const MapEntityPlacement& entity : level.level().entities) {
        if (entity.isPowerup() && map.powerup(entity.id)->effect.kind == MapPowerupEffect::Kind::restoreEnergy &&
            before.contains(entity.cell) && std::ranges::find(route, entity.cell) == route.end())
            energy.insert(entity.cell);
    }
    const std::vector<MapCell> back = Level::route(route[route.size() - 2], energy, before);
    EXPECT_FALSE(back.empty());
    EXPECT_LE(back.size(), shortDrive + 1);
}

}  // namespace
}  // namespace vxm::starter
