#pragma once

#include "Vexmoor_Editor/runtime/ai/planning/EnemyDriver.h"
#include "Vexmoor_Editor/runtime/ai/planning/StandInFloor.h"

#include <optional>
#include <span>
#include <vector>

namespace vxm {

/// Whether a chaser with no route to the target is on its way to a stand-in spot within firing range. It goes on to
/// stand on that spot, a cell's centre, rather than stop where it first comes in range: a crowd that stopped on the
/// edge of range wherever each came to it left gaps narrower than a body between neighbours, so that its first row shut
/// the floor within range off from the rest, which stood in a second row beyond range while that floor stayed empty.
bool isBoundForStandInSpot(const EnemyCloseDistanceTaskState& task, Point position, Point target, double firingRange);

/// Whether a chasing enemy with no route to the target is on its way to the stand-in spot it has chosen, and the target
/// still stands where the enemy last saw it.
bool isOnItsWayToStandInSpot(const Enemy& enemy, Point target);

/// Brings chasing enemies within firing range, around those that already stand and fire, each to a spot of its own.
class EnemyApproach {
public:
    /// Notes where every enemy stands, which spots are already claimed, and which of them the crowd has held a
    /// claimant on its way to by `now`.
    void beginPass(std::span<const Enemy> enemies, Point target, double now);

    /// One tick of the task, for an enemy that is out of range.
    void planCloseDistanceStep(EnemyCloseDistanceTaskState& task, EnemyDriver& driver);

    /// How many cells the choice of spots for enemies with no route to the target has flooded or weighed in this
    /// pass: the work that a crowd behind glass costs.
    std::size_t standInCellCount() const { return standInFloor_.floodedCellCount() + weighedCellCount_; }

private:
    using Obstacle = ApproachObstacle;

    struct Reservation {
        EnemyID id;
        Point endpoint;
    };

    struct StandInClaim {
        EnemyID id;
        Point spot;
        /// How far the claimant is from it, as claims are ranked.
        double distance = 0;
        /// Whether the claimant had chosen the spot before this pass.
        bool isKept = false;
    };

    enum class Considering { everyone, holders };

    void updatePassingPoints(EnemyCloseDistanceTaskState& task, EnemyDriver& driver);
    std::optional<EnemyCloseDistanceTaskState> planPassingPoints(const EnemyDriver& driver);
    bool isFree(Point start, Point end, EnemyID traveller, Considering considering) const;
    bool isStraightWay(const EnemyDriver& driver, Point spot, double radius = EnemyMetrics::routeRadius) const;
    bool tryReserve(Point endpoint, EnemyID claimant);
    bool isContested(Point spot) const;
    double wayLength(const Enemy& enemy, const EnemyCloseDistanceTaskState& task, Point spot) const;
    std::optional<Point> standIn(const EnemyCloseDistanceTaskState& task, const EnemyDriver& driver,
                                 std::vector<MapCell>& closed);
    void approachUnreachable(EnemyCloseDistanceTaskState& task, EnemyDriver& driver);

    std::vector<Obstacle> approachObstacles_;
    std::vector<Reservation> passingReservations_;
    /// The spots that enemies with no route to the target have chosen to stand in, in this pass.
    std::vector<StandInClaim> standInClaims_;
    /// The spots of this pass that a claimant was held on its way to, or that one remembers its way to.
    std::vector<Point> contestedSpots_;
    /// Scratch for one enemy's way to its stand-in spot.
    std::vector<MapCell> standInClosedCells_;
    StandInFloor standInFloor_;
    /// The cells weighed as stand-in spots in this pass.
    std::size_t weighedCellCount_ = 0;
};

}  // namespace vxm
