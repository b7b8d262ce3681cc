#pragma once

#include "Platform/base/Geometry.h"
#include "Vexmoor_Editor/runtime/ai/EnemyCellHold.h"
#include "Vexmoor_Editor/runtime/ai/EnemyCombatState.h"

#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace vxm {

/// Whether an enemy that has lost sight of the target still knows of it.
struct EnemyAwareness {
    /// When the target was first detected; absent for an unaware enemy.
    std::optional<double> detectionTime;

    bool isAlerted() const { return detectionTime.has_value(); }
};

/// How near an enemy has come to where it is going, and how much traffic has held it up since.
struct EnemyGoalApproach {
    /// The nearest the enemy has come along its route, when it came there, and for how many seconds since then
    /// traffic has held it up.
    double closestApproach = std::numeric_limits<double>::infinity();
    std::optional<double> closestApproachTime;
    double heldUpByTraffic = 0;
    /// When traffic last limited the enemy's motion.
    std::optional<double> trafficLimitTime;
    /// Where and since when the enemy has stayed within a cell of one spot on this leg.
    EnemyCellHold cell;
};

/// Wandering between random cells around the post.
struct EnemyPatrolState {
    struct ChoosingDestination {
        /// Where the route of the leg last given up was going, if the last leg ended so: the next leads away from
        /// it, and the patrol watchdog keeps watching across the legs.
        std::optional<Point> givenUp;
    };
    struct Traveling {
        Point destination;
        EnemyGoalApproach approach;
    };
    struct Dwelling {
        double until = 0;
        std::optional<Point> givenUp;
    };

    /// Whether the patroller is on its way, between two legs of which it gave the first up, or shut in.
    bool isUnderWay() const
    {
        return shutInAt || std::visit(
                               [](const auto& state) {
                                   if constexpr (std::is_same_v<std::decay_t<decltype(state)>, Traveling>)
                                       return true;
                                   else
                                       return state.givenUp.has_value();
                               },
                               leg);
    }

    using Leg = std::variant<ChoosingDestination, Traveling, Dwelling>;
    Leg leg;
    /// The centre of the cell in which turrets shut the patroller in, while they do: it patrols to nowhere else, and
    /// the patrol watchdog watches it across those legs as across legs given up.
    std::optional<Point> shutInAt;
    /// Where and since when the patroller has kept within a cell of one spot, across legs and dwells.
    EnemyCellHold held;
};

/// Fighting a target that is in sight.
struct EnemyChaseState {
    /// The acquisition delay counts from here.
    double detectionTime = 0;
    Point lastSeenPosition;
    EnemyCombatState combat;
    /// The enemy must face the target before it moves or fires.
    bool requiresAlertPivot = false;
};

/// How far an investigation has come.
struct EnemyInvestigationProgress {
    /// Absent while the enemy is still traveling.
    std::optional<double> dwellingUntil;

    bool isTraveling() const { return !dwellingUntil; }
};

/// Going to, or waiting at, where the target was last known to be.
struct EnemyInvestigationState {
    EnemyAwareness awareness;
    Point lastSeenPosition;
    EnemyInvestigationProgress progress;
};

/// Going back to the post.
struct EnemyReturnToBaseState {
    EnemyAwareness awareness;
    EnemyGoalApproach approach;
};

/// Watching from a fixed spot.
struct EnemyTurretState {
    /// Since when the target has been in sight; absent while waiting for it.
    std::optional<double> detectionTime;
};

/// Standing at the post.
struct EnemyIdleState {};

using EnemyBehavior = std::variant<EnemyPatrolState, EnemyChaseState, EnemyInvestigationState, EnemyReturnToBaseState,
                                   EnemyTurretState, EnemyIdleState>;

}  // namespace vxm
