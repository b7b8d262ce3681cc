#include "Vexmoor_Editor/runtime/ai/traffic/MotionContract.h"
#include "Vexmoor_Editor/runtime/ai/traffic/StaticEscape.h"
#include "tests/Vexmoor_Editor/runtime/ai/traffic/TrafficFixtures.h"

#include <gtest/gtest.h>

namespace vxm::traffic {
namespace {

std::vector<const Candidate*> poolOf(const std::vector<Candidate>& candidates)
{
    std::vector<const Candidate*> pool;
    pool.reserve(candidates.size());
    for (const Candidate& candidate : candidates)
        pool.push_back(&candidate);
    return pool;
}

Int ranked(const Actor& actor, const std::vector<Candidate>& candidates)
{
    return CandidateRanking(actor, {}).selectRankedCandidate(poolOf(candidates)).ordinal;
}

TEST(CandidateRanking, ScoresProgressClearanceHeadingAndSide)
{
    Actor actor = makeActor(driving(1, {}));
    const Request other = standing(2, {0, 27.1875});  // One and a half spacings away.
    const NeighbourRecord neighbours[] = {{Motion(other, {})}};
    const Candidate swerve{.velocity = {32, 0}, .heading = -pi / 4, .kind = CandidateKind::avoiding, .passingSide = -1};
    const double base = 1.35 * 0.5 + 0.62 * 1.5 - 0.25 * 0.25 - 0.18 * 0.5;

    EXPECT_NEAR(CandidateRanking(actor, {}).scoreCandidate({.velocity = {64, 0}}), 1.35 + 0.62 + 0.08, 1e-12);
    EXPECT_NEAR(CandidateRanking(actor, neighbours).scoreCandidate(swerve), base + 0.02, 1e-12);
    for (const auto& [side, bonus] : {std::pair{-1, 0.12}, {1, -0.32}}) {
        actor.memory().passing = PassingState{Purpose::navigate, side, 1};
        EXPECT_NEAR(CandidateRanking(actor, neighbours).scoreCandidate(swerve), base + bonus, 1e-12);
    }
}

TEST(CandidateRanking, BreaksNearTiesByOrdinal)
{
    EXPECT_EQ(ranked(makeActor(driving(1, {})),
                     {{.velocity = {30.00001, 0}, .ordinal = 5}, {.velocity = {30, 0}, .ordinal = 2}}),
              2);
}

TEST(CandidateRanking, AStuckActorTurnsToItsGoalAndThenAside)
{
    const std::vector<Candidate> turns = {{.heading = 0, .ordinal = 0},
                                          {.heading = 0.1, .passingSide = 1, .ordinal = 1},
                                          {.heading = -0.05, .passingSide = -1, .ordinal = 2},
                                          {.heading = -0.1, .passingSide = -1, .ordinal = 3}};
    Request request = driving(1, {});
    EXPECT_EQ(ranked(makeActor(request), turns), 3);
    request.desiredHeading = 2;
    EXPECT_EQ(ranked(makeActor(request), turns), 1);
}

TEST(CandidateRanking, AnActorThatIsOnlyToTurnIsNotTurnedAsideByItsPassingSide)
{
    Request request = standing(1, {}, 0);
    request.desiredHeading = -0.5;
    const std::vector<Candidate> turns = {
        {.heading = -0.1, .ordinal = 0},
        {.heading = 0.1, .kind = CandidateKind::avoiding, .passingSide = 1, .ordinal = 1}};
    Actor actor = makeActor(request);
    actor.memory().passing = PassingState{Purpose::navigate, 1, 0.75};
    for (const Int heldCount : {0, 300}) {
        actor.memory().heldCount = heldCount;
        EXPECT_EQ(ranked(actor, turns), 0) << "held for " << heldCount << " resolutions";
    }
}

TEST(CandidateRanking, SafetyPrefersRoomThenSlowness)
{
    const Actor actor = makeActor(driving(1, {}));
    const Request other = standing(2, {18, 0});
    const NeighbourRecord neighbours[] = {{Motion(other, {})}};
    const std::vector<Candidate> candidates = {
        {.velocity = {2, 0}, .ordinal = 0}, {.velocity = {0, 30}, .ordinal = 1}, {.velocity = {0, 20}, .ordinal = 2}};

    EXPECT_EQ(CandidateRanking(actor, neighbours).selectSafestCandidate(poolOf(candidates)).ordinal, 2);
    EXPECT_EQ(CandidateRanking(actor, {}).selectSafestCandidate(poolOf(candidates)).ordinal, 0);
}

TEST(CandidateRanking, SafetyDoesNotTurnAnActorFurtherFromItsRouteForItsPassingSide)
{
    // Its route lies to its left; the pass it keeps to lies to its right.
    Request request = driving(1, {});
    request.desiredHeading = 1.5;
    const std::vector<Candidate> stops = {{.heading = 0, .ordinal = 0},
                                          {.heading = 0.1, .passingSide = 1, .ordinal = 1},
                                          {.heading = -0.1, .passingSide = -1, .ordinal = 2}};
    EXPECT_EQ(CandidateRanking(makeActor(request), {}).selectSafestCandidate(poolOf(stops)).ordinal, 1);
    request.desiredHeading = -1.5;
    EXPECT_EQ(CandidateRanking(makeActor(request), {}).selectSafestCandidate(poolOf(stops)).ordinal, 2)
        << "toward its route, it keeps to the side of its pass";
}

TEST(CandidateRanking, AStopThatTurnsAnActorFromItsRouteEarnsNoPassingBonus)
{
    const auto onPassingSide = [](Candidate candidate) {
        candidate.passingSide = defaultPassingSide;
        return candidate;
    };
    // Whether it drives or only stands to turn toward its route.
    for (Request request : {driving(1, {}), standing(1, {})}) {
        request.desiredHeading = 1.5;
        const Actor actor = makeActor(request);
        const CandidateRanking ranking(actor, {});
        for (const auto& [candidate, bonus] :
             {std::pair{Candidate{.heading = -0.1}, 0.0},
              {Candidate{.velocity = Vector::fromAngle(-0.1) * 32, .heading = -0.1}, 0.02},
              {Candidate{.heading = 0.1}, 0.02}}) {
            EXPECT_NEAR(ranking.scoreCandidate(onPassingSide(candidate)) - ranking.scoreCandidate(candidate), bonus,
                        1e-12)
                << candidate.heading << " " << candidate.velocity.dx << " desired " << request.desiredVelocity.dx;
        }
    }
}

TEST(CandidateRanking, AnEscapePrefersTheFullRadiusThenSpeed)
{
    Actor actor = makeActor(driving(1, {}));
    actor.memory().escape = StaticEscapeState{.directions = {{0, 7}}};
    EXPECT_EQ(ranked(actor, {{.velocity = {60, 0}, .ordinal = 0, .staticClearanceRadius = 6},
                             {.velocity = {30, 0}, .ordinal = 1, .staticClearanceRadius = 7},
                             {.velocity = {-40, 0}, .ordinal = 2, .staticClearanceRadius = 7},
                             {.velocity = {40.0000005, 0}, .ordinal = 3, .staticClearanceRadius = 7}}),
              2);
}

TEST(StaticEscape, DirectionsFanOutFromTheDesiredHeadingAtEachRadius)
{
    EXPECT_EQ(escapeDirections(makeActor(standing(4, {}))).size(), 32u);
    EXPECT_EQ(escapeDirections(makeActor(standing(4, {})))[1].heading, pi / 16);
    EXPECT_EQ(escapeDirections(makeActor(standing(5, {})))[1].heading, -pi / 16);

    Request request = standing(4, {}, 0.05);
    request.desiredHeading = 0.1;
    request.preferredStaticRadius = 10;
    const std::vector<StaticEscapeHeading> directions = escapeDirections(makeActor(request));
    ASSERT_EQ(directions.size(), 84u);
    EXPECT_EQ(directions[41].clearanceRadius, 10);
    EXPECT_EQ(directions[42].clearanceRadius, 7);
    EXPECT_EQ(directions[42].heading, 0.1);
}

TEST(Descriptions, NameConstraintsAndConflictingActors)
{
    EXPECT_EQ(LimitingConstraints{}.description(), "none");
    EXPECT_EQ((LimitingConstraints{LimitingConstraints::traffic, LimitingConstraints::environment}).description(),
              "environment,traffic");

    std::vector actors = {makeActor(driving(4, {10, 20.5}, 0, 12)), makeActor(standing(9, {}))};
    actors[0].select({}, false, {});
    const ActorPair pair{0, 1};
    EXPECT_EQ(terminalConflictReport(actors, {&pair, 1}),
              "[PairKey(lowerID: 4, upperID: 9)] duration=0.03333333333333333 actors=[id=4 position=(10.0,20.5) "
              "radius=7.25 selected=(0.0,0.0) requested=(12.0,0.0) forced=false; id=9 missing]");
}

}  // namespace
}  // namespace vxm::traffic
