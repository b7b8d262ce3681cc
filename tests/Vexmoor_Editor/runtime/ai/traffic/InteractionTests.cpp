#include "Platform/base/Random.h"
#include "tests/Vexmoor_Editor/runtime/ai/traffic/TrafficFixtures.h"

#include <gtest/gtest.h>

namespace vxm::traffic {
namespace {

ResolutionStatistics statisticsOf(const std::vector<Request>& requests, bool isExhaustive = false)
{
    RuledWorld world;
    EnemyMotionCoordinator coordinator({.forcesExhaustiveInteractions = isExhaustive});
    coordinator.resolve(requests, frame, 0.75, world);
    return coordinator.lastResolutionStatistics();
}

TEST(BroadPhase, CountsPairsThatShareACellAndPairsThatInteract)
{
    // Parked actors extend 18.625 points and interact within 36.25.
    const auto parked = [](Int id, double x, double y = 0) { return standing(id, {x, y}, 0, 0); };
    const std::pair<std::vector<Request>, ResolutionStatistics> cases[] = {
        {{}, {}},
        {{parked(1, 0)}, {1, 0, 0, 0}},
        {{parked(1, 0), parked(2, 36.25)}, {2, 1, 1, 1}},
        {{parked(1, 0), parked(2, 36.26)}, {2, 1, 1, 0}},
        {{parked(1, 0), parked(2, 50.6)}, {2, 1, 1, 0}},
        {{parked(1, 0), parked(2, 50.625)}, {2, 1, 0, 0}},
        {{parked(1, 0), parked(2, 0, -50.625)}, {2, 1, 1, 0}},
        {{parked(1, 0), parked(2, 0, -50.7)}, {2, 1, 0, 0}},
    };
    for (const auto& [requests, expected] : cases)
        EXPECT_EQ(statisticsOf(requests), expected) << (requests.size() > 1 ? requests[1].position.x : 0);

    EXPECT_EQ(statisticsOf({parked(7, 0), parked(3, 500), parked(5, 900)}, true), (ResolutionStatistics{3, 3, 3, 3}));
}

TEST(BroadPhase, AnEnormousSpeedCostsNothing)
{
    for (double speed : {1e7, 1e30}) {
        EXPECT_EQ(statisticsOf({standing(1, {}, 0, speed), standing(2, {900, 0}), standing(3, {0, 900})}),
                  (ResolutionStatistics{3, 3, 3, 2}));
    }
}

TEST(BroadPhase, MissesNoPairOfAMixedFleet)
{
    RandomGenerator random(5);
    std::vector<Request> fleet;
    for (Int id = 0; id < 60; ++id) {
        Request request =
            standing(id, {random.uniform(-500, 500), random.uniform(-500, 500)}, 0, random.uniform(1, 90));
        request.style = static_cast<MobMovementStyle>(id % 3);
        fleet.push_back(request);
    }

    Int pairsFoundAlone = 0;
    for (std::size_t a = 0; a < fleet.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b)
            pairsFoundAlone += statisticsOf({fleet[a], fleet[b]}).interactionPairCount;
    }
    EXPECT_GT(pairsFoundAlone, 20);
    EXPECT_EQ(statisticsOf(fleet).interactionPairCount, pairsFoundAlone);
}

TEST(PairTests, TellConflictsFromMereCrowding)
{
    struct Case {
        const char* name;
        Vector velocity;
        Point otherPosition;
        Vector otherVelocity;
        bool isOtherForced;
        bool conflicts;
        bool isClear;
    };
    const Case cases[] = {
        {"standing apart", {}, {19, 0}, {}, false, false, true},
        {"standing inside the spacing", {}, {16, 0}, {}, false, false, false},
        {"standing overlapped", {}, {10, 0}, {}, false, false, false},
        {"leaving an overlap", {-5, 0}, {10, 0}, {}, false, false, true},
        {"deepening an overlap", {5, 0}, {10, 0}, {}, false, true, false},
        {"sliding past inside the spacing", {0, 5}, {16, 0}, {}, false, false, true},
        {"head on, room to stop", {60, 0}, {80, 0}, {-60, 0}, false, false, false},
        {"head on, no room", {60, 0}, {70, 0}, {-60, 0}, false, true, false},
        {"following a slower leader", {60, 0}, {20, 0}, {10, 0}, false, true, false},
        {"following at the same speed", {60, 0}, {20, 0}, {60, 0}, false, false, true},
        {"following a forced leader", {60, 0}, {20, 0}, {60, 0}, true, true, false},
        {"braking short of a turret", {60, 0}, {32, 0}, {}, true, false, false},
        {"braking into a turret", {60, 0}, {31, 0}, {}, true, true, false},
        // A cell beside a turret, between it and a wall, is a way out of a pocket; one beside a patroller that stands
        // for now is not, as that one may set off.
        {"passing a turret a cell away", {0, 5}, {16.25, 9.75}, {}, true, false, true},
        {"passing a standing patroller a cell away", {0, 5}, {16.25, 9.75}, {}, false, false, false},
    };
    for (const Case& c : cases) {
        Request own = standing(1, {});
        Request other = standing(2, c.otherPosition);
        own.maximumBraking = other.maximumBraking = 120;
        other.isForced = c.isOtherForced;
        // A forced actor that stands is a turret, which never moves.
        if (c.isOtherForced && c.otherVelocity == Vector{})
            other.maximumSpeed = 0;
        const Motion a(own, c.velocity);
        const Motion b(other, c.otherVelocity);
        EXPECT_EQ(motionsConflict(a, b, frame), c.conflicts) << c.name;
        EXPECT_EQ(motionsConflict(b, a, frame), c.conflicts) << c.name;
        EXPECT_EQ(keepsClear(a, b, tick), c.isClear) << c.name;
    }
}

}  // namespace
}  // namespace vxm::traffic
