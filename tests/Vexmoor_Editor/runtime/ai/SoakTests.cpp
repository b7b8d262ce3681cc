#include "VXMMapCore/geometry/MapLaserTopology.h"
#include "tests/support/EnemyArena.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using test::EnemyArena;

constexpr double step = EnemyArena::tickDuration;
constexpr double separation = 14.5;
constexpr double wallClearance = 7.5;
constexpr double rounding = 1e-6;

/// A crowd on a random level with a laser, under scripted hits and wall changes, judged by geometry of its own.
class Soak {
public:
    explicit Soak(std::uint64_t seed)
        : generator_(seed),
          grid_{generator_.integer(12, 26), generator_.integer(12, 26)},
          beam_({"laser", {2, 5}}, {"laser", {9, 5}}),
          arena_(grid_, makeWalls(), seed),
          tank_(arena_, generator_)
    {
        arena_.populate(20, generator_);
        lastShotTimes_.resize(arena_.enemies.size(), -infinity);
        gatherObstacles();
    }

    /// Returns every position, heading and shot along the way.
    std::vector<double> run(int tickCount)
    {
        for (int tick = 0; tick < tickCount && !testing::Test::HasFailure(); ++tick) {
            SCOPED_TRACE(tick);
            disturb();
            std::vector<double> headings;
            headings.reserve(arena_.enemies.size());
            for (const Enemy& enemy : arena_.enemies)
                headings.push_back(enemy.heading);
            checkShots(arena_.think().shots);
            for (std::size_t index = 0; index < headings.size(); ++index) {
                checkMotion(arena_.enemies[index], headings[index]);
                for (const Enemy& other : std::span(arena_.enemies).first(index))
                    checkSeparation(arena_.enemies[index], other);
            }
            arena_.move();
        }
        return history_;
    }

    const EnemyAIWorkCounters& work() const { return arena_.workCounters; }

private:
    static Point destinationOf(const Enemy& enemy) { return enemy.body.position + enemy.body.velocity * step; }

    std::set<MapCell> makeWalls()
    {
        std::set<MapCell> walls = test::randomWalls(grid_, generator_.uniform(0, 0.25), generator_);
        walls.insert({beam_.first.cell, beam_.second.cell});
        return walls;
    }

    void disturb()
    {
        tank_.advance();
        Enemy& victim = arena_.enemies[generator_.next(arena_.enemies.size())];
        if (generator_.chance(0.08) && !victim.isTurret()) {
            if (generator_.chance(0.7))
                EnemyAIController::reactToHit(victim, arena_.target.position);
            victim.body.velocity = Vector::fromAngle(generator_.uniform(-pi, pi)) * 120;
            victim.knockback = {arena_.time + 0.12, victim.body.velocity};
        }
        if (generator_.chance(0.02))
            changeLevel();
    }

    /// A new wall may touch an enemy, but does not bury its centre.
    void changeLevel()
    {
        std::set<MapCell> walls = arena_.walls();
        const MapCell cell = grid_.cell(generator_.next(grid_.cellCount()));
        const auto isThere = [&](const Enemy& enemy) { return grid_.gridPosition(enemy.body.position) == cell; };
        if (!walls.erase(cell) && std::ranges::none_of(arena_.enemies, isThere))
            walls.insert(cell);
        isBeamOn_ = generator_.chance(0.5);
        arena_.world.setActiveBeams(std::span(&beam_, isBeamOn_ ? 1 : 0));
        arena_.setWalls(std::move(walls));
        gatherObstacles();
    }

    void gatherObstacles()
    {
        obstacles_.clear();
        const Rect map = grid_.mapRect();
        for (const Vector side : {Vector{map.width, 0}, {-map.width, 0}, {0, map.height}, {0, -map.height}})
            obstacles_.push_back(map.offset(side));
        for (const MapCell wall : arena_.walls())
            obstacles_.push_back(grid_.square(wall));
        if (isBeamOn_)
            obstacles_.push_back(Rect::centered(mix(arena_.centre(2, 5), arena_.centre(9, 5), 0.5), {96, 2}));
    }

    void checkShots(std::span<const EnemyShotIntent> shots)
    {
        for (const EnemyShotIntent& intent : shots) {
            const auto index = static_cast<std::size_t>(intent.enemyID.rawValue - 1);
            const Enemy& shooter = arena_.enemies[index];
            EXPECT_GE(arena_.time - lastShotTimes_[index], shooter.configuration.fireInterval - rounding);
            EXPECT_LE(distance(shooter.body.position, arena_.target.position), shooter.configuration.firingRange);
            lastShotTimes_[index] = arena_.time;
            history_.push_back(intent.shot.heading);
        }
    }

    void checkMotion(const Enemy& enemy, double oldHeading)
    {
        const Point start = enemy.body.position;
        const Point end = destinationOf(enemy);
        ASSERT_TRUE(end.isFinite() && std::isfinite(enemy.heading));
        history_.insert(history_.end(), {end.x, end.y, enemy.heading});

        double turnRate = enemy.isTurret() || enemy.knockback ? 0 : enemy.mobile().turnRate;
        const auto* chase = enemy.behaviorAs<EnemyChaseState>();
        if (chase && chase->requiresAlertPivot)
            turnRate = std::max(turnRate, 2 * pi);
        EXPECT_LE(std::abs(std::remainder(enemy.heading - oldHeading, 2 * pi)), turnRate * step + rounding);

        if (distance(start, end) < rounding)
            return;
        for (const Rect& obstacle : obstacles_) {
            const auto gap = [&](Point point) {
                return std::hypot(std::max({obstacle.minX() - point.x, 0.0, point.x - obstacle.maxX()}),
                                  std::max({obstacle.minY() - point.y, 0.0, point.y - obstacle.maxY()}));
            };
            if (gap(end) < wallClearance - rounding && gap(end) <= gap(start))
                ADD_FAILURE() << "enemy " << enemy.id.rawValue << " ends " << gap(end) << " from an obstacle";
        }
    }

    static void checkSeparation(const Enemy& a, const Enemy& b)
    {
        const double before = distance(a.body.position, b.body.position);
        const double after = distance(destinationOf(a), destinationOf(b));
        if (after < std::min(before, separation) - 0.001)
            ADD_FAILURE() << a.id.rawValue << " and " << b.id.rawValue << " close from " << before << " to " << after;
    }

    RandomGenerator generator_;
    MapGrid grid_;
    MapLaserConnection beam_;
    EnemyArena arena_;
    test::WanderingTarget tank_;
    bool isBeamOn_ = false;
    std::vector<Rect> obstacles_;
    std::vector<double> lastShotTimes_;
    std::vector<double> history_;
};

TEST(EnemySoak, CrowdsKeepEveryLimit)
{
    Int shotCount = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Soak soak(seed);
        soak.run(600);
        shotCount += soak.work().acceptedShotCount;
    }
    EXPECT_GT(shotCount, 100);
}

TEST(EnemySoak, TwoRunsOfOneSeedAreEqual)
{
    EXPECT_TRUE(Soak(77).run(400) == Soak(77).run(400));
}

}  // namespace
}  // namespace vxm
