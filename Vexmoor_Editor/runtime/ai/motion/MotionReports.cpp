#include "Vexmoor_Editor/runtime/ai/motion/MotionReports.h"

#include "Vexmoor_Editor/runtime/ai/EnemyMetrics.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace vxm {
namespace {

using traffic::Command;
using traffic::Disposition;
using traffic::LimitingConstraints;

constexpr double patrolProgressDistance = EnemyMetrics::tileLength / 16;
using EnemyMetrics::patrolWatchdogDelay;
constexpr double slowResolution = 0.004;
constexpr double slowReportInterval = 1.0;

std::string coordinates(double x, double y)
{
    return fmt::format("({:.3f}, {:.3f})", x, y);
}

std::string stallReport(const Enemy& enemy, Point destination, const Command& command, Vector desiredVelocity)
{
    const auto [position, velocity] = enemy.body;
    return fmt::format("Patrol enemy made no positional progress for {:.1f} seconds.\n"
                       "enemyID={} definitionID={}\n"
                       "position={} heading={:.5f} destination={}\n"
                       "velocity={} desiredVelocity={}\n"
                       "navigation={} disposition={} constraints={}\n"
                       "recovery={}",
                       patrolWatchdogDelay, enemy.id.rawValue, enemy.definitionID, coordinates(position.x, position.y),
                       enemy.heading, coordinates(destination.x, destination.y), coordinates(velocity.dx, velocity.dy),
                       coordinates(desiredVelocity.dx, desiredVelocity.dy), description(enemy.navigation),
                       rawValue(command.disposition), command.limitingConstraints.description(),
                       description(enemy.recovery));
}

/// What holds a patroller that patrols to its own cell for want of a route to any other.
constexpr std::string_view shutInNote = "\nShut in: no route leads out of its cell.";

}  // namespace

std::optional<std::string> updatePatrolWatchdog(Enemy& enemy, const Command& command, Vector desiredVelocity,
                                                double currentTime)
{
    const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
    const auto* traveling = patrol ? std::get_if<EnemyPatrolState::Traveling>(&patrol->leg) : nullptr;
    auto& watchdog = enemy.patrolWatchdog;
    // Giving a destination up is no progress: a patroller that traffic keeps in one spot leg after leg is reported.
    // Nor is reaching a destination in the cell where it gave one up: traffic may keep it there, going from the cell's
    // centre to the way out and back.
    const Point position = enemy.body.position;
    const bool isInCell = watchdog && watchdog->cell.contains(position);
    if (!patrol || !(patrol->isUnderWay() || (isInCell && watchdog->followsGiveUp))) {
        watchdog.reset();
        return std::nullopt;
    }
    if (!isInCell)
        watchdog = {position, currentTime, false, {position, currentTime}};
    else if (distance(position, watchdog->progressPosition) >= patrolProgressDistance)
        std::tie(watchdog->progressPosition, watchdog->lastProgressTime, watchdog->reported) =
            std::tuple(position, currentTime, false);
    if (patrol->isUnderWay() && !traveling && !patrol->shutInAt)
        watchdog->followsGiveUp = true;
    const bool isStill = !watchdog->reported && currentTime - watchdog->lastProgressTime >= patrolWatchdogDelay;
    const bool isRocking = !watchdog->cellReported && watchdog->cell.heldFor(currentTime) >= patrolWatchdogDelay;
    if (!(traveling || patrol->shutInAt) || !(isStill || isRocking))
        return std::nullopt;
    watchdog->reported = watchdog->cellReported = true;
    if (patrol->shutInAt)
        return stallReport(enemy, *patrol->shutInAt, command, desiredVelocity) + std::string(shutInNote);
    return stallReport(enemy, traveling->destination, command, desiredVelocity);
}

std::optional<std::string> SlowResolutionReporter::report(double start, double end, std::span<const Command> commands,
                                                          const traffic::ResolutionStatistics& statistics)
{
    const double elapsed = end - start;
    if (elapsed < slowResolution || end < nextSlowMotionResolutionLogTime_.value_or(end))
        return std::nullopt;
    nextSlowMotionResolutionLogTime_ = end + slowReportInterval;

    const auto disposed = [&](Disposition disposition) {
        return std::ranges::count(commands, disposition, &Command::disposition);
    };
    const auto limitedBy = [&](LimitingConstraints::Flag flag) {
        return std::ranges::count_if(
            commands, [&](const Command& command) { return command.limitingConstraints.contains(flag); });
    };
    return fmt::format("Enemy motion resolution took {:.3f} ms for {} actors; avoiding={} yielding={} "
                       "environmentLimited={} trafficLimited={} broadPhasePairs={}/{} interactionPairs={}",
                       elapsed * 1000, commands.size(), disposed(Disposition::avoiding),
                       disposed(Disposition::yielding), limitedBy(LimitingConstraints::environment),
                       limitedBy(LimitingConstraints::traffic), statistics.broadPhaseCandidatePairCount,
                       statistics.possiblePairCount, statistics.interactionPairCount);
}

}  // namespace vxm
