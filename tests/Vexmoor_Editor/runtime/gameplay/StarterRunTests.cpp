#include "VXMMapCore/geometry/LevelTime.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigationGraph.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"
#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tools/starter/StarterCampaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>

namespace vxm::test {
namespace {

/// Something on the map that the run goes to.
struct Errand {
    enum class Kind { flag, key, fragment, energy, repair };

    Kind kind;
    MapCell cell;
    bool done = false;
};

/// What the level puts on a cell. The live routes, which are the enemies' own, leave out everything but open floor
/// without a beam; a player can still get through panels, touch walls and key walls.
enum class Passage { open, wall, breach, touchWall, keyWall };

double angleBetween(double from, double to)
{
    return std::remainder(to - from, 2 * std::numbers::pi);
}

/// Plays one level as a player would: it plans on the grid through what it can open, picks up the flags, keys and
/// fragments it can reach, shoots what is in its way and then drives to the exit.
class LevelRunner {
public:
    LevelRunner(GameplayStage& game, const VXMMap& map, const MapLevel& level)
        : game_(game), grid_(game.grid()), passages_(grid_.cellCount(), Passage::open)
    {
        for (const MapPlacement& placement : *level.placements) {
            const MapTile* tile = map.tile(placement.tileID);
            if (!tile || !tile->collidable)
                continue;
            const std::size_t index = grid_.index(placement.cell());
            if (placement.isBreachPanel())
                passages_[index] = Passage::breach;
            else if (tile->source.kind == MapTileSource::Kind::touchWall)
                passages_[index] = Passage::touchWall;
            else if (tile->source.kind == MapTileSource::Kind::keyWall) {
                passages_[index] = Passage::keyWall;
                keyWallIDs_[index] = tile->id;
            } else {
                passages_[index] = Passage::wall;
                if (tile->source.kind == MapTileSource::Kind::laser)
                    laserEndpoints_.push_back(placement.cell());
            }
        }
        for (const MapEntityPlacement& entity : *level.entities) {
            if (entity.isFlag())
                errands_.push_back({Errand::Kind::flag, entity.cell});
            else if (entity.isKey())
                errands_.push_back({Errand::Kind::key, entity.cell});
            else if (entity.isPowerup() && entity.id == "fragment")
                errands_.push_back({Errand::Kind::fragment, entity.cell});
            else if (entity.isPowerup() && (entity.id == "energy-cell" || entity.id == "battery"))
                errands_.push_back({Errand::Kind::energy, entity.cell});
            else if (entity.isPowerup() && entity.id == "repair-kit")
                errands_.push_back({Errand::Kind::repair, entity.cell});
        }
        exit_ = level.exitCell.value();
    }

    /// Controls held through a message stay dead until they are let go, so the runner lets go for a moment.
    void letGo() { letGoUntil_ = frame_ + 6; }

    DriveInput operator()()
    {
        if (frame_ < letGoUntil_) {
            ++frame_;
            return {};
        }
        const Point here = game_.tank().position();
        markVisited(here);
        ++frame_;
        if (frame_ % 12 == 1 || path_.empty())
            plan();

        if (const std::optional<DriveInput> shot = fightBack(here))
            return *shot;
        if (path_.size() < 2)
            return {};

        // Walk along the route; stop at what blocks it and open that first.
        const MapCell cell = grid_.gridPosition(here);
        std::size_t next = 1;
        for (std::size_t step = 1; step < path_.size(); ++step) {
            if (cell == path_[step])
                next = std::min(step + 1, path_.size() - 1);
        }
        const MapCell ahead = path_[next];
        if (!isLive(ahead)) {
            switch (passageOf(ahead)) {
            case Passage::breach: return aimAndFire(grid_.scenePosition(ahead));
            case Passage::open:  // so under a beam
                if (const std::optional<Point> endpoint = beamEndpoint(ahead, here))
                    return aimAndFire(*endpoint);
                return {};
            default: break;
            }
        }
        // A beam reaches into the cells beside it: wait at the middle of the cell before it.
        if (next + 1 < path_.size() && !isLive(path_[next + 1]) && passageOf(path_[next + 1]) == Passage::open &&
            distance(here, grid_.scenePosition(ahead)) < MapGrid::tileLength * 0.3) {
            if (const std::optional<Point> endpoint = beamEndpoint(path_[next + 1], here))
                return aimAndFire(*endpoint);
        }
        return unstick(here, driveTowards(grid_.scenePosition(ahead)));
    }

private:
    Passage passageOf(MapCell cell) const { return passages_[grid_.index(cell)]; }

    bool isLive(MapCell cell) const
    {
        const EnemyNavigationGraph* graph = game_.play().world().enemyWorld().navGraph();
        return graph && graph->hasNode(cell);
    }

    bool canPass(MapCell cell, bool keepsClearOfEndpoints) const
    {
        // A laser's endpoint hurts the tank that touches it, so routes keep a cell away from each where they can.
        for (const MapCell endpoint : laserEndpoints_) {
            if (keepsClearOfEndpoints && std::abs(endpoint.x - cell.x) + std::abs(endpoint.y - cell.y) == 1)
                return false;
        }
        if (isLive(cell))
            return true;
        switch (passageOf(cell)) {
        case Passage::open: return true;  // under a beam
        case Passage::breach: return game_.play().hudState().energy > 0;
        case Passage::touchWall: return true;
        case Passage::keyWall: {
            const std::map<Identifier, Int> keys = game_.play().hudState().keyCounts;
            const auto held = keys.find(keyWallIDs_.at(grid_.index(cell)));
            return held != keys.end() && held->second > 0;
        }
        default: return false;
        }
    }

    void markVisited(Point here)
    {
        for (Errand& errand : errands_) {
            if (!errand.done && grid_.gridPosition(here) == errand.cell)
                errand.done = true;
        }
    }

    /// The errand with the shortest route, or the exit once every flag is in and nothing else is in reach.
    void plan()
    {
        if (!plan(true))
            plan(false);
    }

    bool plan(bool keepsClearOfEndpoints)
    {
        std::vector<std::uint8_t> blocked(grid_.cellCount());
        for (std::size_t index = 0; index < blocked.size(); ++index)
            blocked[index] = canPass(grid_.cell(index), keepsClearOfEndpoints) ? 0 : 1;
        const HUDState hud = game_.play().hudState();
        // Once the exit is open, touching it ends the level, so errands go round it.
        blocked[grid_.index(exit_)] = hud.remainingFlagCount == 0 ? 1 : blocked[grid_.index(exit_)];
        const EnemyNavigationGraph graph(grid_, blocked);
        const MapCell from = game_.tankCell();

        const auto wanted = [&](const Errand& errand) {
            switch (errand.kind) {
            case Errand::Kind::energy: return hud.energy * 3 <= hud.energyCapacity * 2;
            case Errand::Kind::repair: return hud.health * 2 <= hud.healthCapacity;
            default: return true;
            }
        };
        std::vector<MapCell> best;
        for (const Errand& errand : errands_) {
            if (errand.done || !wanted(errand))
                continue;
            std::vector<MapCell> route = graph.findPath(from, errand.cell);
            if (!route.empty() && (best.empty() || route.size() < best.size()))
                best = std::move(route);
        }
        if (best.empty() && hud.remainingFlagCount == 0) {
            blocked[grid_.index(exit_)] = 0;
            best = EnemyNavigationGraph(grid_, blocked).findPath(from, exit_);
        }
        path_ = std::move(best);
        return !path_.empty();
    }

    /// Turns on the spot towards a point, and fires once the gun points at it, giving each shot time to land.
    DriveInput aimAndFire(Point target, std::int64_t interval = 40)
    {
        const Vector direction = game_.tank().directionTo(target);
        const double error = angleBetween(game_.tank().heading(), direction.angle());
        const bool fires = std::abs(error) < 0.08 && frame_ >= lastShot_ + interval;
        if (fires)
            lastShot_ = frame_;
        return {
            .stickDirection = direction.normalized(), .stickMagnitude = 0.001, .movementHeld = true, .fireHeld = fires};
    }

    /// Turns on the spot until it faces the point closely enough not to scrape a corner, then drives.
    DriveInput driveTowards(Point target) const
    {
        const Vector direction = game_.tank().directionTo(target);
        const double error = angleBetween(game_.tank().heading(), direction.angle());
        return {.stickDirection = direction.normalized(),
                .stickMagnitude = std::abs(error) < 0.6 ? 1.0 : 0.001,
                .movementHeld = true};
    }

    /// Shoots the nearest enemy that can be seen close by.
    std::optional<DriveInput> fightBack(Point here)
    {
        if (game_.play().hudState().energy == 0)
            return std::nullopt;
        const EnemyWorldContext& world = game_.play().world().enemyWorld();
        std::optional<Point> target;
        for (const EnemyActor& actor : game_.enemies().actors()) {
            const Point position = actor.position();
            if (distance(here, position) < MapGrid::tileLength * 5 && world.enemyHasLineOfSight(here, position) &&
                hasLineOfFire(here, position) && (!target || distance(here, position) < distance(here, *target)))
                target = position;
        }
        if (!target)
            return std::nullopt;
        return aimAndFire(*target, 15);
    }

    /// Whether a shot from here would get there without meeting a wall, a closed panel or a laser's endpoint. A shot
    /// has a width: one that only grazes a wall's corner stops there, so both its edges must pass too.
    bool hasLineOfFire(Point from, Point to) const
    {
        constexpr double shotHalfWidth = 1.5;
        const MapCell goal = grid_.gridPosition(to);
        const double length = distance(from, to);
        if (length == 0)
            return true;
        const Vector across = Vector{from.y - to.y, to.x - from.x} * (shotHalfWidth / length);
        for (const double side : {0.0, -1.0, 1.0}) {
            for (Int step = 0; 2.0 * static_cast<double>(step) < length; ++step) {
                const Point point = mix(from, to, 2.0 * static_cast<double>(step) / length) + across * side;
                const MapCell cell = grid_.gridPosition(point);
                if (cell != goal && passageOf(cell) != Passage::open && !isLive(cell))
                    return false;
            }
        }
        return true;
    }

    /// The end of the beam over a cell that can be shot from here.
    std::optional<Point> beamEndpoint(MapCell cell, Point here) const
    {
        std::optional<Point> best;
        for (const MapCell endpoint : laserEndpoints_) {
            if (endpoint.x != cell.x && endpoint.y != cell.y)
                continue;
            const Point position = grid_.scenePosition(endpoint);
            if (hasLineOfFire(here, position) && (!best || distance(here, position) < distance(here, *best)))
                best = position;
        }
        return best;
    }

    /// Backs away and turns for a moment when the tank has not moved for a second.
    DriveInput unstick(Point here, DriveInput input)
    {
        if (frame_ % 60 == 0) {
            if (distance(here, lastCheck_) < 3) {
                reverseUntil_ = frame_ + 30;
                reverseTurn_ = -reverseTurn_;
            }
            lastCheck_ = here;
        }
        if (frame_ < reverseUntil_)
            return {.driveAxis = -1, .turnAxis = reverseTurn_, .movementHeld = true};
        return input;
    }

    GameplayStage& game_;
    const MapGrid& grid_;
    std::vector<Passage> passages_;
    std::map<std::size_t, Identifier> keyWallIDs_;
    std::vector<MapCell> laserEndpoints_;
    std::vector<Errand> errands_;
    MapCell exit_;
    std::vector<MapCell> path_;
    std::int64_t frame_ = 0;
    std::int64_t reverseUntil_ = 0;
    std::int64_t letGoUntil_ = 0;
    std::int64_t lastShot_ = -1000;
    double reverseTurn_ = 1;
    Point lastCheck_{};
};

/// What a player who bought the cheapest upgrades in this order would hold after collecting so many fragments.
UpgradeSet upgradesFor(Int fragments)
{
    using enum UpgradeTrack;
    constexpr std::array purchases{durability, energy, durability, energy, durability, energy, durability, energy};
    UpgradeSet upgrades;
    Int points = fragments / 3;
    for (const UpgradeTrack track : purchases) {
        const Int tier = highestTier(upgrades, track) + 1;
        const Int cost = tierCosts(track)[static_cast<std::size_t>(tier - 1)];
        if (cost > points)
            break;
        points -= cost;
        upgrades.insert({track, tier});
    }
    return upgrades;
}

struct LevelRun {
    std::vector<std::string> outcomes;
    std::optional<LevelAttemptResult> result;
};

/// Plays for at most ten minutes, dismissing each message as a player would.
LevelRun runLevel(const PreparedCampaignPtr& campaign, const GameplaySetup& setup)
{
    GameplayStage game(campaign, setup);
    LevelRunner runner(game, campaign->map, campaign->map.levels[setup.levelIndex]);
    game.drive([&] { return runner(); });
    for (int frame = 0; frame < 60 * 60 * 10 && game.session->outcomes.empty(); ++frame) {
        if (!game.scene->allowsContentUpdate() && !game.play().attempt().hasEnded()) {
            game.run(0.3);
            game.tap(PresentationKey::space);
            runner.letGo();
        }
        game.step();
    }
    return {game.session->outcomes, game.session->result};
}

TEST(StarterRunTest, EveryLevelIsWonInTurnWithTheUpgradesItsFragmentsBuy)
{
    const PreparedCampaignPtr campaign = prepared(starter::package());
    Int fragments = 0;
    double campaignTime = 0;
    for (std::size_t index = 0; index < campaign->map.levels.size(); ++index) {
        SCOPED_TRACE(index + 1);
        const LevelRun run = runLevel(campaign, {.levelIndex = index,
                                                 .upgrades = upgradesFor(fragments),
                                                 .campaignElapsedTime = campaignTime,
                                                 .seed = index + 1});
        ASSERT_EQ(run.outcomes, std::vector<std::string>{"completed"});
        const Int authored = std::ranges::count_if(*campaign->map.levels[index].entities, [](const auto& entity) {
            return entity.isPowerup() && entity.id == "fragment";
        });
        EXPECT_EQ(run.result->upgradeFragmentsCollected, authored);
        EXPECT_EQ(run.result->enemiesKilled * 4 >= run.result->totalEnemies * 3, true) << "the run fights its way";
        fragments += run.result->upgradeFragmentsCollected;
        campaignTime += run.result->elapsedTime;
        // A newcomer drives, aims and finds the way slower than this run, so PAR leaves room for that.
        const double par = campaign->map.levels[index].parTime;
        EXPECT_GE(par, run.result->elapsedTime * 1.5) << "a newcomer's second try beats PAR";
        EXPECT_LE(par, run.result->elapsedTime * 2) << "PAR is still a target";
        std::cout << fmt::format("Level {} won in {} against a PAR of {}\n", index + 1,
                                 LevelTime::clockText(run.result->elapsedTime), LevelTime::clockText(par));
    }
    EXPECT_EQ(upgradesFor(fragments).size(), 8);
}

TEST(StarterRunTest, TheFirstLevelIsLostWhenMidnightComesFirst)
{
    const PreparedCampaignPtr campaign = prepared(starter::package());
    const LevelRun run = runLevel(campaign, {.campaignElapsedTime = CampaignClock::window - 15});
    EXPECT_EQ(run.outcomes, std::vector<std::string>{"midnight"});
}

}  // namespace
}  // namespace vxm::test
