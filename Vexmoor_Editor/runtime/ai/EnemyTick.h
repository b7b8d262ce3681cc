#pragma once

#include "Platform/base/Geometry.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyAITickObservation.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"

#include <span>

namespace vxm {

/// The player's tank, as the enemies perceive it.
struct EnemyTarget {
    Point position;
    Vector velocity;
};

/// A patroller on its way: the cell it stands in and where it is bound.
struct EnemyPatrolLeg {
    MapCell cell;
    Point destination;
};

/// A patroller that has been held within a cell of one spot for a while, by the measure of `heldSpots`.
struct EnemyHeldPatroller {
    EnemyID id;
    Point position;
    /// The longer of its two measures.
    double heldFor = 0;
};

/// What holds for every enemy throughout one tick.
struct EnemyTick {
    const EnemyWorldContext& world;
    EnemyAIWorkCounterRecorder& workCounters;
    EnemyTarget target;
    double currentTime = 0;
    double deltaTime = 0;
    /// The enemies whose motion traffic limited in the last resolution, in the enemies' order.
    std::span<const EnemyID> limitedByTraffic{};
    /// The cells that turrets stand on. Sorted.
    std::span<const MapCell> turretCells{};
    /// The cells that routes, patrol destinations and the reach of chasers keep out of, one set for all three: those
    /// that turrets stand on. A turret is an obstacle the size of its body, as traffic treats it, and the cells beside
    /// it are floor like any other: a turret guarding a door leaves the door open. Sorted.
    std::span<const MapCell> closedCells{};
    /// The cells that enemies stand in, turrets aside. Sorted.
    std::span<const MapCell> occupiedCells{};
    /// Where the patrollers are on their way to as the tick begins: two on their way to one spot stop short of it, each
    /// for the other, until one gives it up.
    std::span<const Point> patrolDestinations{};
    /// The same patrollers by the cells they stand in, for those that would follow one along a lane. Sorted by cell.
    std::span<const EnemyPatrolLeg> patrolLegs{};
    /// The patrollers that have been held within a cell of one spot for a while: those beside them in a lane give them
    /// room, and others keep their legs off the cells beside them.
    std::span<const EnemyHeldPatroller> heldPatrollers{};

    /// Counts the query.
    bool hasLineOfSight(Point from, Point to) const
    {
        ++workCounters.lineOfSightQueryCount;
        return world.enemyHasLineOfSight(from, to);
    }

    bool isClear(Point from, Point to, double radius) const { return world.enemyMovementClearance(from, to, radius); }
};

}  // namespace vxm
