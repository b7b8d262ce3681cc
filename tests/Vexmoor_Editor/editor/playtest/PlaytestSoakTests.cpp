// Opens and closes many play-test windows, as a designer does all day, and checks that each leaves nothing behind:
// no temporary copy, no registry entry, no thread, no file descriptor and no memory that keeps growing.
//
// VXM_SOAK_ITERATIONS sets how many play-tests to open after the warm-up (50 by default).

#include "Platform/qt/MainQueue.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindows.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"
#include "tests/support/SoakSettings.h"
#include "tests/support/SoundedPlaytests.h"
#include "tests/support/WidgetEvents.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <fstream>

namespace vxm {
namespace {

std::size_t entries(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

/// The resident set, in kibibytes.
std::size_t residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(6));
    return 0;
}

/// What the program holds from the allocator, in kibibytes. Unlike the resident set, it does not move with freed pages
/// that the allocator keeps or with how busy the machine was, so growth in it is memory that stays held.
std::size_t heapInUseKiB()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

/// Freed memory waits in the address sanitizer's quarantine, so resident memory grows there by design: memory is
/// measured in the other builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizerHoldsFreedMemory = true;
#else
constexpr bool addressSanitizerHoldsFreedMemory = false;
#endif

struct ProcessUsage {
    std::size_t descriptors = entries("/proc/self/fd");
    std::size_t threads = entries("/proc/self/task");
    std::size_t residentKiB = vxm::residentKiB();
    std::size_t heapKiB = heapInUseKiB();
};

class PlaytestSoakTest : public testing::Test {
protected:
    /// One play-test, from the editor's request until its window has gone.
    void playAndClose(std::size_t round)
    {
        const std::array intents{EditorPlaytestIntent::currentLevel(test::roomID(round % 3)),
                                 EditorPlaytestIntent::fromCurrentLevel(test::roomID(0)),
                                 EditorPlaytestIntent::mainMenu()};
        windows.startPlaytest(intents[round % intents.size()], document);
        EditorPlaytestWindow* window = windows.windows().back();
        test::showWindow(*window);
        ASSERT_TRUE(test::waitUntil([&] { return window->controller()->isAttached(); }));
        // Until the game's first screen is on and takes input: its renderer's targets, sounds and physics exist.
        const MetalSceneRenderer& renderer = window->sceneView()->host()->sceneRenderer();
        ASSERT_TRUE(test::waitUntil(
            [&] { return renderer.activePresentation() != nullptr && !renderer.isChangingPresentation(); }));
        window->close();
        ASSERT_TRUE(test::waitUntil([&] { return windows.windows().empty(); }));
        test::flushEvents();
    }

    const test::PrivateTemporaryFolder temporary;
    const VexmoorMapDocument document = test::roomDocument(3);
    EditorPlaytestRegistry registry;
    // The editor's own sound system, so that each play-test opens and closes its sound device and audio work.
    EditorPlaytestWindows windows{test::soundedPlaytestServices(), registry};
};

TEST_F(PlaytestSoakTest, ManyPlaytestsLeaveNothingBehind)
{
    const std::size_t iterations = test::environmentNumber("VXM_SOAK_ITERATIONS", 50);

    // The first play-tests load what the process keeps for good: the GL driver and its threads, the audio device,
    // the font caches and the allocator's arenas.
    constexpr std::size_t warmUp = 5;
    for (std::size_t round = 0; round < warmUp; ++round)
        ASSERT_NO_FATAL_FAILURE(playAndClose(round));
    const ProcessUsage before;

    std::size_t halfwayKiB = 0;
    for (std::size_t round = 0; round < iterations; ++round) {
        SCOPED_TRACE(fmt::format("play-test {}", round));
        ASSERT_NO_FATAL_FAILURE(playAndClose(round));
        if (round + 1 == iterations / 2)
            halfwayKiB = heapInUseKiB();
    }
    const ProcessUsage after;
    RecordProperty("usage",
                   fmt::format("descriptors {} -> {}, threads {} -> {}, resident {} -> {} KiB, heap in use {} -> "
                               "{} KiB (halfway {})",
                               before.descriptors, after.descriptors, before.threads, after.threads, before.residentKiB,
                               after.residentKiB, before.heapKiB, after.heapKiB, halfwayKiB));

    EXPECT_EQ(temporary.copies(), 0);
    EXPECT_TRUE(registry.configurations().empty());
    // Descriptors and threads are counted exactly: each play-test opens a package copy, a GL context and an audio
    // stream, so a leak of any shows at once.
    EXPECT_EQ(after.descriptors, before.descriptors);
    EXPECT_EQ(after.threads, before.threads);
    if (addressSanitizerHoldsFreedMemory)
        return;
    // The GL driver caches compiled programs, so memory is allowed to settle but not to keep growing: the second half
    // may add at most 64 KiB a play-test, far below what one leaked game keeps (its prepared campaign, textures and
    // scene graph weigh several megabytes).
    const std::size_t allowedKiB = 64 * (iterations - iterations / 2);
    EXPECT_LE(after.heapKiB, halfwayKiB + allowedKiB)
        << fmt::format("grew from {} KiB to {} KiB over the second half", halfwayKiB, after.heapKiB);
}

}  // namespace
}  // namespace vxm
