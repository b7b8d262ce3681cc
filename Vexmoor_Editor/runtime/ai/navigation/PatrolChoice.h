#pragma once

#include "Platform/base/Random.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"

#include <compare>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vxm {

/// The centres of the cells within the radius of the post that have a node and are not closed, in the grid's order.
std::vector<Point> cellCentresAround(const EnemyTick& tick, Point post, double radius);

/// The spots the patroller has been held within a cell of for a while, by its own measure or the watchdog's.
std::vector<Point> heldSpots(const Enemy& enemy, double now);
/// How long the patroller has been within a cell of one spot, by the longer of its own measure and the watchdog's.
double longestHold(const Enemy& enemy, double now);
/// Whether the patroller has been held within a cell of one spot for a while, as `heldSpots` measures it.
bool isHeld(const Enemy& enemy, double now);

/// What one patroller's choice of its next destination knows of the crowd round it, and the rules that the choice
/// follows, each a question about one cell.
class PatrolChoice {
public:
    /// `awayFrom` is where traffic kept the patroller from going on its last leg, if it did.
    PatrolChoice(const EnemyTick& tick, const Enemy& enemy, std::optional<Point> awayFrom);

    /// How much a cell of the patroller's round is wanted. The first field that differs decides.
    struct Preference {
        bool meetsNoOneInLane = false;
        bool givesWay = false;
        bool leavesHeldCell = false;
        bool leavesClear = false;
        bool keepsOffHeld = false;
        bool isFree = false;
        int awayness = 0;
        bool isUncrowded = false;

        auto operator<=>(const Preference&) const = default;
    };

    Preference preference(Point candidate) const;
    /// Whether the patroller has been held within a cell of one spot for a while, by its own measure or the watchdog's.
    bool isHeld() const { return !heldAt_.empty(); }
    /// Whether its own cell is a node of the graph, so that paths from it can be asked for.
    bool isOnGraph() const;

    /// A held patroller's cells out of that cell, at least a cell and a half from every spot it is held at.
    bool leavesHeldCell(Point candidate) const;
    /// Whether the path there passes no other enemy that stands in a lane one cell wide, unless that one is on its way
    /// farther along: no one can pass another in such a lane, and neither can step aside there. One that sets off past
    /// another that stands, or that comes the other way, meets it head on, and they hold each other until one of them
    /// gives up; behind one that goes the same way, it follows.
    bool meetsNoOneInLane(Point candidate) const;
    /// Whether the cell lies the other way from every held patroller in the lane one cell wide that it stands in, or at
    /// whose mouth it stands, and gives way to, along a path that keeps off them: no one can pass another in such a
    /// lane, so a held one gets on only when those on its way give it room, and one that idles or goes back and forth
    /// there, or behind another that does, keeps it held leg after leg.
    bool givesWay(Point candidate) const;
    /// Whether the path there keeps off the crowd for its first few steps: the enemies and where patrollers are bound,
    /// but for the disregarded cells, which are sorted.
    bool startsClear(Point candidate, std::span<const MapCell> disregarded = {}) const;
    /// Whether the path there passes no cell beside another held patroller. One held in a pocket or at a lane's mouth
    /// gets out only when the way out is left clear, and others that set off into that way, or past it, each bound for
    /// a free cell, kept it held leg after leg until the watchdog's delay was nearly up.
    bool keepsOffHeld(Point candidate) const;
    /// Whether no other patroller is on its way there.
    bool isFree(Point candidate) const;
    /// 2 for a cell the other way from where traffic kept it, along a path that keeps off that way; 1 along a path that
    /// goes through it; 0 for any other cell.
    int awayness(Point candidate) const;
    /// Whether no other enemy stands in a cell beside it.
    bool isUncrowded(Point candidate) const;
    /// Whether a route leads there.
    bool reaches(Point candidate) const;
    /// Whether the path there goes along a lane one cell wide towards another enemy; the patroller's own cell does
    /// while any lane is so taken.
    bool goesTowardsAnother(Point candidate) const;
    /// A reachable cell whose path leads out of the crowd along no taken lane.
    bool leadsOutClear(Point way) const { return reaches(way) && !goesTowardsAnother(way); }
    /// Whether the candidate is its own cell, and no route leads to another of its round's cells.
    bool isShutInAt(Point candidate, std::span<const Point> round) const;
    /// A cell beside its own, off the line out of the lane, when it stands at the mouth of a lane one cell wide in
    /// whose end cell another enemy stands and would go into the lane past that one on its way there.
    std::optional<Point> stepAside(Point towards, RandomGenerator& generator) const;
    /// For one in a lane one cell wide, or at its mouth, with a patroller held in that lane: a free cell a little way
    /// off, on its round or not, the other way from the held one along a clear way. Whoever stands in a lane that holds
    /// another gives it room, even off its round, since no one can pass another there: one whose round ends at the
    /// lane's end or mouth, standing on there, kept the held one going back and forth on one-cell legs behind it. Its
    /// way out may pass where the held one is bound, which it leaves behind it as it goes: one at the lane's end found
    /// no clear way out through the mouth that the held one was bound for, and went back into the lane, nose to nose
    /// with it, leg after leg.
    std::optional<Point> stepOutOfTheWay(RandomGenerator& generator) const;
    /// For a held patroller whose round lies behind the crowd: a free cell a little way off, on its round or not, that
    /// leads it out of the crowd by a clear way.
    std::optional<Point> stepBack(RandomGenerator& generator) const;

private:
    /// The grid path from its own cell to the candidate's, searched once for all of a candidate's preferences.
    const std::vector<MapCell>& pathTo(Point candidate) const;

    /// Those held in a lane one cell wide give way to one another in one order: the one held longest first, as the
    /// watchdog would come to report it first (on a tie the lower identifier, as in traffic), and every held one before
    /// those not held. So in a chain of any length, whichever side of the first they stand on, the others there that
    /// have room make it for the first, which gets on and frees the next. Giving way to every held one beside it leaves
    /// one held between two with no way to give, and it and the next in the row step into the gap between them and end
    /// bound for each other's cells; an order by identifier alone can have one whose round ends at the lane's mouth
    /// give way towards the mouth for good.
    bool givesWayTo(const EnemyHeldPatroller& held) const;
    bool isInLane(MapCell cell) const;
    bool isLaneCell(MapCell cell) const;
    /// Whether its own cell lies beside a lane one cell wide.
    bool isAtLaneMouth() const;
    bool isClosed(MapCell cell) const;
    bool isOccupied(MapCell cell) const;

    const EnemyTick& tick_;
    const MapGrid& grid_;
    const EnemyNavigationGraph* graph_;
    /// The last path that `pathTo` searched for, with the cell it leads to.
    mutable std::optional<std::pair<MapCell, std::vector<MapCell>>> pathTo_;
    EnemyID id_;
    /// By `longestHold`.
    double heldFor_;
    Point start_;
    MapCell own_;
    std::optional<Point> awayFrom_;
    MapCell keptFrom_;
    std::vector<Point> heldAt_;
    /// The held patrollers that this one gives way to and that stand in the lane one cell wide that it stands in.
    std::vector<Point> heldBeside_;
    /// The cells those held patrollers are bound for. Sorted.
    std::vector<MapCell> heldBound_;
    /// The cells of the other held patrollers within reach of the round, and the cells beside them. Sorted.
    std::vector<MapCell> besideHeld_;
    /// The cells that enemies stand in and those that patrollers are bound for. Sorted.
    std::vector<MapCell> crowdCells_;
    /// The cells of lanes one cell wide that other enemies stand in, within reach of the round, but for those that go
    /// on ahead. Sorted.
    std::vector<MapCell> inTheWayInLanes_;
    /// The cells of lanes one cell wide that lead towards another enemy, and the cells those enemies stand in. Sorted.
    std::vector<MapCell> laneTowardsOthers_;
};

}  // namespace vxm
