#include "Vexmoor_Editor/runtime/ai/EnemyAITickSchedule.h"
#include "Vexmoor_Editor/runtime/ai/EnemyArrivalReservations.h"
#include "tests/support/EnemyArena.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Uuid first{0, 2};
constexpr Uuid second{0, 1};

TEST(EnemyArrivalReservations, GroupsBecomeReadyOnceAfterASecondInOrderOfRegistration)
{
    EnemyArrivalReservations<char> reservations;
    EXPECT_EQ(reservations.registerGroup(first, {'a', 'b'}), 2);
    EXPECT_THAT(reservations.advance(0.4), IsEmpty());
    reservations.registerGroup(second, {'c'});
    EXPECT_THAT(reservations.advance(0.4), IsEmpty());
    EXPECT_THAT(reservations.advance(0.5999999995), ElementsAre(first, second));
    EXPECT_THAT(reservations.advance(5), IsEmpty());

    EXPECT_THAT(reservations.activate(first).members, ElementsAre('a', 'b'));
    EXPECT_EQ(reservations.outstandingMemberCount(), 1);
    EXPECT_EQ(reservations.groups().at(0).activeElapsedTime, 1);
    EXPECT_DEATH(reservations.registerGroup(first, {'d'}), "registered more than once during an attempt");
}

TEST(EnemyArrivalReservations, CancelledGroupsStayCountedUntilAReset)
{
    EnemyArrivalReservations<char> reservations;
    reservations.registerGroup(first, {'a', 'b'});
    EXPECT_THAT(reservations.cancelTerminally(), ElementsAre(first));
    EXPECT_THAT(reservations.advance(5), IsEmpty());
    EXPECT_EQ(reservations.outstandingMemberCount(), 2);
    EXPECT_EQ(reservations.groups().at(0).state, EnemyArrivalReservationState::terminallyCancelled);

    reservations.reset();
    EXPECT_EQ(reservations.registerGroup(first, {'a'}), 1);
    EXPECT_EQ(reservations.outstandingMemberCount(), 1);
}

TEST(EnemyAITickSchedule, TicksAtOnceThenEverySecondFrameAndNeverCatchesUp)
{
    EnemyAITickSchedule schedule;
    EXPECT_EQ(schedule.advance(1.0 / 60), 1.0 / 60);
    EXPECT_FALSE(schedule.advance(1.0 / 60));
    EXPECT_EQ(schedule.advance(1.0 / 60), 1.0 / 30);
    EXPECT_EQ(schedule.advance(0.5), 1.0 / 15);
    EXPECT_FALSE(schedule.advance(1.0 / 60));
}

TEST(EnemyAITickObservation, NumbersTimesAndCountsOnlyObservedTicks)
{
    test::EnemyArena arena({31, 9});
    arena.add(test::turretPersona(), {1, 1});
    arena.add(test::turretPersona(), {29, 1});
    arena.add(test::brawlerPersona(), {15, 7});
    ManualClock clock;
    EnemyAIController controller(RandomGenerator(1), clock);
    const auto update = [&](EnemyAIWorkCounterRecorder* recorder) {
        controller.update(arena.enemies, {arena.centre(3, 1)}, arena.world, recorder, 0, 0.03);
        clock.advance(0.25);
    };
    const auto observe = [&] {
        return controller.observeTick(arena.enemies, 41, 0.03, [&](auto& recorder) { update(&recorder); });
    };
    update(nullptr);
    EXPECT_EQ(observe(), (EnemyAITickObservation{
                             0, 41, 0.03, 0.25, {3, 1, 2}, {.lineOfSightQueryCount = 1, .motionRequestCount = 3}}));
    EXPECT_EQ(observe().tickID, 1U);
}

}  // namespace
}  // namespace vxm
