#include "Platform/base/IdentityCache.h"
#include "Platform/base/Log.h"
#include "Platform/base/Random.h"
#include "Platform/base/Shared.h"
#include "Platform/base/Signal.h"
#include "Platform/base/TaskQueue.h"
#include "Platform/base/Uuid.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

namespace vxm {
namespace {

using testing::ElementsAre;

TEST(Uuid, ReadsOnlyTheHyphenatedFormAndWritesUpperCase)
{
    EXPECT_EQ(Uuid::parse("0123abcd-4567-89ab-CDEF-00112233aaff")->str(), "0123ABCD-4567-89AB-CDEF-00112233AAFF");
    for (const char* bad : {"", "0123abcd456789abCDEF00112233aaff", "0123abcd-4567-89ab-CDEF-00112233aafg",
                            "0123abc-d4567-89ab-CDEF-00112233aaff"})
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
    EXPECT_THAT(Uuid::random().str(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89AB].{3}-.{12}"));
}

TEST(Random, FollowsThePublishedSequenceAndReachesBothEnds)
{
    RandomGenerator generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4);

    std::set<Int> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(generator.integer(-1, 1));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

TEST(Shared, EditingDetachesFromCopiesAndFromCaches)
{
    Shared<int> value(1);
    IdentityCache<Shared<int>, int> cache(2);
    cache.insert(value, 10);
    const Shared<int> original = value;

    value.edit() = 2;
    EXPECT_EQ(*original, 1);
    EXPECT_EQ(cache.find(value), std::nullopt);

    cache.insert(value, 20);
    EXPECT_EQ(cache.find(original), 10);
    cache.insert(Shared<int>(3), 30);
    EXPECT_EQ(cache.find(value), std::nullopt) << "the least recently used entry goes";
    EXPECT_EQ(cache.find(original), 10);
}

TEST(Signal, SkipsAnObserverThatAnEarlierOneDisconnects)
{
    Signal<> signal;
    Subscription second;
    const Subscription first = signal.observe([&] { second.reset(); });
    second = signal.observe([] { FAIL(); });
    signal.notify();
}

TEST(TaskQueue, RunsTasksByTimeAndThenInOrder)
{
    std::vector<int> order;
    ManualQueue manual;
    manual.postAfter(2, [&] { order.push_back(3); });
    manual.postAfter(1, [&] { manual.post([&] { order.push_back(2); }); });
    manual.post([&] { order.push_back(1); });
    manual.advance(1.5);
    EXPECT_THAT(order, ElementsAre(1, 2));

    order.clear();
    {
        BackgroundQueue background;
        background.postAfter(3600, [&] { order.push_back(3); });
        background.post([&] { order.push_back(1); });
        background.post([&] { order.push_back(2); });
    }
    EXPECT_THAT(order, ElementsAre(1, 2));
}

/// A process can exit while a queue's thread is still at work (the display gone, the toolkit calling exit): the thread
/// goes on reading the system clock and logging while the process's statics are destroyed.
TEST(TaskQueue, AQueueAtWorkAsTheProcessExitsStillReadsTheClockAndLogs)
{
    EXPECT_EXIT(
        {
            Log("Test").debug("start");  // the process has logged before, as every process has
            auto* background = new BackgroundQueue;
            std::function<void()> again;
            again = [&] {
                Log("Test").debug("again");
                background->postAfter(0, again);
            };
            background->post(again);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vxm
