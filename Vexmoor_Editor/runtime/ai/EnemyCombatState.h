#pragma once

#include "Platform/base/Geometry.h"
#include "VXMMapCore/model/MapMobConfiguration.h"
#include "Vexmoor_Editor/runtime/ai/EnemyCellHold.h"

#include <array>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace vxm {

/// A way out of the standoff distance, by cell centres.
class EnemyCreateDistancePlan {
public:
    /// There must be a waypoint; the last one is the endpoint.
    EnemyCreateDistancePlan(Point snapshotTargetPosition, std::vector<Point> waypoints);

    /// Where the target stood when the plan was made.
    Point snapshotTargetPosition() const { return snapshotTargetPosition_; }
    Point endpoint() const { return waypoints_.back(); }
    const std::vector<Point>& waypoints() const { return waypoints_; }

    bool operator==(const EnemyCreateDistancePlan&) const = default;

private:
    Point snapshotTargetPosition_;
    std::vector<Point> waypoints_;
};

/// Standing, facing the target and firing once.
struct EnemyAttackTaskState {
    bool operator==(const EnemyAttackTaskState&) const = default;
};

/// How long a route to a contested stand-in spot was, from where the enemy stood when it last followed it.
struct EnemyStandInWay {
    Point spot;
    Point from;
    double length = 0;

    bool operator==(const EnemyStandInWay&) const = default;
};

/// Approaching to within firing range: around other enemies by the passing points, or else straight.
struct EnemyCloseDistanceTaskState {
    std::optional<Point> passingWaypoint;
    std::optional<Point> passingEndpoint;
    /// With no route to the target, the spot chosen to come as near as the floor allows, the spots that the crowd kept
    /// the enemy from, where and since when it has kept within a cell of one spot on its way to its spot, and the last
    /// route it followed to each spot that the crowd held a claimant on its way to, one a spot.
    std::optional<Point> standInSpot;
    std::vector<Point> keptFromSpots;
    EnemyCellHold held;
    std::vector<EnemyStandInWay> lastWays;

    bool operator==(const EnemyCloseDistanceTaskState&) const = default;
};

enum class EnemyCreateDistanceTaskPhase { followingRoute, reorienting };

/// Backing away along a plan.
struct EnemyCreateDistanceTaskState {
    EnemyCreateDistancePlan plan;
    std::size_t waypointIndex = 0;
    EnemyCreateDistanceTaskPhase phase = EnemyCreateDistanceTaskPhase::followingRoute;

    bool operator==(const EnemyCreateDistanceTaskState&) const = default;
};

using EnemyCombatTask = std::variant<EnemyAttackTaskState, EnemyCreateDistanceTaskState, EnemyCloseDistanceTaskState>;

/// In the order that breaks ties of utility.
enum class EnemyCombatIntent { attack, createDistance, closeDistance };

/// A shot that has been aimed: where the bullet starts and which way it flies.
struct EnemyPreparedShot {
    Point origin;
    double heading = 0;

    bool operator==(const EnemyPreparedShot&) const = default;
};

enum class EnemyShotOpportunity { notReady, blocked, prepared };

/// All that a combat decision weighs.
struct EnemyCombatSnapshot {
    double distance = 0;
    double standoffDistance = 0;
    double firingRange = 0;
    std::optional<EnemyPreparedShot> preparedShot;
    EnemyShotOpportunity shotOpportunity = EnemyShotOpportunity::notReady;
    std::optional<EnemyCreateDistancePlan> createDistancePlan;
    bool excludesCreateDistance = false;
    MobRetreatPreference retreatPreference = MobRetreatPreference::normal;

    bool operator==(const EnemyCombatSnapshot&) const = default;
};

enum class EnemyCombatCandidateIneligibility {
    beyondFiringRange,
    withinFiringRange,
    standoffDisabled,
    retreatDisabled,
    outsideStandoff,
    missingPlan,
    excludedAfterPlanFailure,
};

/// One intent's utility, or else why it was out of the question.
struct EnemyCombatCandidateEvidence {
    EnemyCombatIntent intent = EnemyCombatIntent::attack;
    std::optional<Int> utility;
    std::optional<EnemyCombatCandidateIneligibility> ineligibility;

    bool operator==(const EnemyCombatCandidateEvidence&) const = default;
};

/// A decision, with the evidence for every intent in the intents' order.
struct EnemyCombatDecisionEvidence {
    std::array<EnemyCombatCandidateEvidence, 3> candidates;
    EnemyCombatIntent selectedIntent = EnemyCombatIntent::attack;

    bool operator==(const EnemyCombatDecisionEvidence&) const = default;
};

/// Which task ended, and why.
struct EnemyCombatTaskTerminalReason {
    enum class Cause { completed, rangeInvalidated, spacingInvalidated, navigationInvalidated, planInvalidated };

    Cause cause = Cause::completed;
    EnemyCombatIntent intent = EnemyCombatIntent::attack;

    bool operator==(const EnemyCombatTaskTerminalReason&) const = default;
};

/// Where enemy and target stood when a retreat proved unusable.
struct EnemyCreateDistanceFailureContext {
    Point enemyPosition;
    Point targetPosition;

    bool operator==(const EnemyCreateDistanceFailureContext&) const = default;
};

/// What a chasing enemy is doing about its target, and why.
struct EnemyCombatState {
    /// Without one, the next combat step decides afresh.
    std::optional<EnemyCombatTask> task;
    std::optional<EnemyCombatDecisionEvidence> decisionEvidence;
    std::optional<EnemyCombatTaskTerminalReason> terminalReason;
    std::optional<EnemyCreateDistanceFailureContext> createDistanceFailureContext;
    /// To the target, at the previous combat step.
    std::optional<double> lastDistance;

    /// The combat utility. The standoff must be below the firing range.
    static EnemyCombatDecisionEvidence selectIntent(const EnemyCombatSnapshot& snapshot);

    /// The current task if it is of this type, or null.
    template <class Task>
    Task* taskAs()
    {
        return task ? std::get_if<Task>(&*task) : nullptr;
    }

    template <class Task>
    const Task* taskAs() const
    {
        return task ? std::get_if<Task>(&*task) : nullptr;
    }

    /// There must be a task.
    void endTask(EnemyCombatTaskTerminalReason::Cause cause);
    /// Drops what was planned over ground that has changed or been left: a retreat, or passing points.
    void invalidateNavigation();
};

bool isInsideStandoff(double distance, double standoffDistance);

}  // namespace vxm
