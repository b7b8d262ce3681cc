#include "Vexmoor_Editor/runtime/ai/planning/EnemySight.h"

#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyNavigator.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

/// Squares are at least this wide, so that a small vision distance does not make many of them.
constexpr double minimumSquareSide = 8 * MapGrid::tileLength;
/// Widens each witness's reach far beyond rounding; the distance test itself decides.
constexpr double reachSlack = 1;
/// Bounds the index's memory, whatever the map; the edge squares take in the rest.
constexpr double mostSquaresAlong = 512;

/// The square of a coordinate along one axis, the edge squares taking in everything beyond them.
Int squareOf(double coordinate, double origin, double side, Int count)
{
    const double square = std::floor((coordinate - origin) / side);
    if (!(square > 0))
        return 0;
    return square >= static_cast<double>(count - 1) ? count - 1 : static_cast<Int>(square);
}

bool isWithin(Vector offset, double range)
{
    return offset.lengthSquared() <= range * range;
}

/// Walls aside. A chase knows no limits, and only an unaware mobile enemy is confined to its cone.
bool isInView(const Enemy& enemy, Point target)
{
    if (enemy.behaviorAs<EnemyChaseState>())
        return true;
    const Vector offset = target - enemy.body.position;
    if (!isWithin(offset, enemy.configuration.visionDistance))
        return false;
    return enemy.isTurret() || enemy.awareness().isAlerted() ||
           std::abs(AimMath::wrapAngle(offset.angle() - enemy.heading)) <= enemy.mobile().visionHalfAngle;
}

}  // namespace

void EnemySight::survey(std::span<const Enemy> enemies, const EnemyTick& tick)
{
    sightings_.clear();
    witnesses_.clear();
    const Point target = tick.target.position;
    for (const Enemy& enemy : enemies) {
        const bool sees = isInView(enemy, target) && tick.hasLineOfSight(enemy.body.position, target);
        sightings_.push_back(sees ? EnemySighting::direct : EnemySighting::none);
        if (sees)
            witnesses_.push_back({enemy.body.position, enemy.configuration.visionDistance});
    }
    shareSightings(enemies, tick);
}

void EnemySight::shareSightings(std::span<const Enemy> enemies, const EnemyTick& tick)
{
    if (witnesses_.empty())
        return;
    witnessIndex_.build(witnesses_, tick.world.grid().mapRect());
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        if (sightings_[index] == EnemySighting::direct || enemies[index].isTurret())
            continue;
        const Point receiver = enemies[index].body.position;
        const auto reachesReceiver = [&](std::uint32_t witnessIndex) {
            const Witness& witness = witnesses_[witnessIndex];
            return isWithin(receiver - witness.position, witness.visionDistance) &&
                   tick.hasLineOfSight(witness.position, receiver);
        };
        if (std::ranges::any_of(witnessIndex_.near(receiver), reachesReceiver))
            sightings_[index] = EnemySighting::shared;
    }
}

void EnemySight::WitnessIndex::build(std::span<const Witness> witnesses, const Rect& area)
{
    // Squares no smaller than half the longest vision keep every witness within a few of them.
    double longestVision = 0;
    for (const Witness& witness : witnesses) {
        if (std::isfinite(witness.visionDistance))
            longestVision = std::max(longestVision, std::abs(witness.visionDistance));
    }
    area_ = area;
    side_ = std::max(minimumSquareSide, longestVision / 2);
    columns_ = std::max<Int>(1, static_cast<Int>(std::ceil(std::min(area.width / side_, mostSquaresAlong))));
    rows_ = std::max<Int>(1, static_cast<Int>(std::ceil(std::min(area.height / side_, mostSquaresAlong))));

    reaches_.clear();
    for (const Witness& witness : witnesses) {
        const double reach = std::abs(witness.visionDistance) + reachSlack;
        const Point at = witness.position;
        if (at.isFinite() && std::isfinite(reach))
            reaches_.push_back({columnsOf(at.x - reach, at.x + reach), rowsOf(at.y - reach, at.y + reach)});
        else
            reaches_.push_back({{0, columns_ - 1}, {0, rows_ - 1}});
    }

    // Counted first, then filled in witness order, so that every list stays ascending.
    const auto forEachSquare = [&](std::size_t witness, auto&& visit) {
        const auto& [columns, rows] = reaches_[witness];
        for (Int row = rows.first; row <= rows.last; ++row) {
            for (Int column = columns.first; column <= columns.last; ++column)
                visit(static_cast<std::size_t>(row * columns_ + column));
        }
    };
    starts_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
    for (std::size_t witness = 0; witness < witnesses.size(); ++witness)
        forEachSquare(witness, [&](std::size_t square) { ++starts_[square + 1]; });
    for (std::size_t square = 1; square < starts_.size(); ++square)
        starts_[square] += starts_[square - 1];
    entries_.resize(starts_.back());
    cursors_.assign(starts_.begin(), starts_.end() - 1);
    for (std::size_t witness = 0; witness < witnesses.size(); ++witness) {
        forEachSquare(witness,
                      [&](std::size_t square) { entries_[cursors_[square]++] = static_cast<std::uint32_t>(witness); });
    }
}

std::span<const std::uint32_t> EnemySight::WitnessIndex::near(Point point) const
{
    const Int column = squareOf(point.x, area_.minX(), side_, columns_);
    const Int row = squareOf(point.y, area_.minY(), side_, rows_);
    const auto square = static_cast<std::size_t>(row * columns_ + column);
    return std::span(entries_).subspan(starts_[square], starts_[square + 1] - starts_[square]);
}

EnemySight::WitnessIndex::Span EnemySight::WitnessIndex::columnsOf(double minX, double maxX) const
{
    return {squareOf(minX, area_.minX(), side_, columns_), squareOf(maxX, area_.minX(), side_, columns_)};
}

EnemySight::WitnessIndex::Span EnemySight::WitnessIndex::rowsOf(double minY, double maxY) const
{
    return {squareOf(minY, area_.minY(), side_, rows_), squareOf(maxY, area_.minY(), side_, rows_)};
}

namespace {

/// Whether the enemy has found that it cannot go where the target is, and no route has led there since. It asks again
/// once every retry delay, and at once when the sighting moves to another cell.
bool isKnownUnreachable(Enemy& enemy, const EnemyTick& tick)
{
    std::optional<EnemyUnreachableSighting>& known = enemy.unreachableSighting;
    if (!known)
        return false;
    const Point target = tick.target.position;
    if (known->cell == tick.world.grid().gridPosition(target)) {
        if (tick.currentTime < known->recheckTime)
            return true;
        ++tick.workCounters.routeSearchCount;
        if (!tick.world.hasGridPath(enemy.body.position, target)) {
            known->recheckTime = tick.currentTime + EnemyMetrics::retryDelay;
            return true;
        }
    }
    known.reset();
    return false;
}

}  // namespace

void receiveSharedSighting(Enemy& enemy, const EnemyTick& tick)
{
    // Sent again and again to a cell that it cannot reach, an enemy would never get anywhere.
    if (isKnownUnreachable(enemy, tick))
        return;
    const double now = tick.currentTime;
    const Point target = tick.target.position;
    const EnemyAwareness alerted{std::min(now, enemy.awareness().detectionTime.value_or(now))};
    const MobileMobRuntimeConfiguration& mobile = enemy.mobile();
    const MapGrid& grid = tick.world.grid();

    auto* investigation = enemy.behaviorAs<EnemyInvestigationState>();
    if (investigation && grid.gridPosition(investigation->lastSeenPosition) == grid.gridPosition(target)) {
        investigation->awareness = alerted;
        if (auto& until = investigation->progress.dwellingUntil)
            until = std::max(*until, now + mobile.giveUpTime);
        return;
    }

    // An enemy that is already on its way is redirected at once, so that it keeps its speed.
    const auto* route = std::get_if<EnemyRouteFollowingState>(&enemy.navigation);
    if (investigation && investigation->progress.isTraveling() && route) {
        enemy.navigation = EnemyNavigator(tick).buildRoute(
            {enemy.body.position, target, {mobile.chaseSpeed, mobile.turnRate}, route->commandedSpeed});
    } else {
        enemy.discardRoute();
    }
    enemy.behaviorTransition(EnemyInvestigationState{.awareness = alerted, .lastSeenPosition = target});
}

}  // namespace vxm
