#pragma once

#include "VXMMapCore/model/MapMobConfiguration.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickSchedule.h"
#include "Vexmoor_Editor/runtime/ai/traffic/EnemyMotionCoordinator.h"

#include <functional>

namespace vxm::traffic {

inline constexpr double frame = EnemyAITickSchedule::enemyAITickInterval;
/// As many resolutions as the game lets a deadlock last.
inline constexpr Int deadlockResolutions = EnemyAITickSchedule::deadlockResolutionCount;
inline constexpr Timing tick{frame, 0.75, deadlockResolutions};
/// As many resolutions as a patroller may stay within a cell before the patrol watchdog reports it.
inline constexpr int watchdogResolutions = static_cast<int>(EnemyMetrics::patrolWatchdogDelay / frame + 0.5);

/// A tank at rest that may drive at up to `speed`.
inline Request standing(Int id, Point position, double heading = 0, double speed = 64)
{
    return {.id = id,
            .style = MobMovementStyle::ordinary,
            .position = position,
            .heading = heading,
            .desiredHeading = heading,
            .radius = 7.25,
            .preferredStaticRadius = 7,
            .minimumStaticRadius = 7,
            .maximumSpeed = speed,
            .maximumAcceleration = speed * speed / 16,
            .maximumBraking = speed > 0 ? speed * speed / 8 : 16,
            .maximumTurnRate = pi};
}

/// A tank at full speed that wants to keep going.
inline Request driving(Int id, Point position, double heading = 0, double speed = 64)
{
    Request request = standing(id, position, heading, speed);
    request.velocity = request.desiredVelocity = Vector::fromAngle(heading) * speed;
    return request;
}

inline Request shoved(Int id, Point position, Vector velocity)
{
    Request request = standing(id, position);
    request.isForced = true;
    request.velocity = velocity;
    return request;
}

/// A world made of two rules, open until a test replaces them, that counts what it is asked.
struct RuledWorld : MovementValidator {
    bool environmentValidation(Int, Point start, Point end, double radius) override
    {
        ++environmentQueries;
        return environment(start, end, radius);
    }

    bool behaviorValidation(Int, Point start, Point end, double) override
    {
        ++behaviorQueries;
        return behavior(start, end);
    }

    /// Blocks everything right of `x`; a disc that already touches the wall may only back away.
    void buildWall(double x)
    {
        environment = [x](Point start, Point end, double radius) { return end.x + radius < x || end.x < start.x; };
    }

    std::function<bool(Point, Point, double)> environment = [](Point, Point, double) { return true; };
    std::function<bool(Point, Point)> behavior = [](Point, Point) { return true; };
    Int environmentQueries = 0;
    Int behaviorQueries = 0;
};

inline Actor makeActor(const Request& request)
{
    static RuledWorld openWorld;
    Actor actor(request.id);
    actor.begin(request, tick, openWorld);
    return actor;
}

}  // namespace vxm::traffic
