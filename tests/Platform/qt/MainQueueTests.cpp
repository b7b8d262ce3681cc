#include "Platform/qt/MainQueue.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vxm {
namespace {

/// The sound threads post to the main queue whenever they like, so one can still be posting while the process exits and
/// destroys its statics. A handler registered before the queue is first used runs after whatever the queue's first use
/// registered, at the very end.
TEST(MainQueue, TakesTasksToTheEndOfTheProcess)
{
    // Run afresh, not forked from a process whose other tests left threads that its exit would wait for.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] { mainQueue().post([] {}); });
            mainQueue().post([] {});
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vxm
