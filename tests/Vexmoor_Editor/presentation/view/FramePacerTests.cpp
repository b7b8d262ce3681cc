#include "Vexmoor_Editor/presentation/view/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vxm {
namespace {

constexpr double interval = FramePacer::frameInterval;
constexpr double millisecond = 0.001;

/// When each frame starts, with frames that take these times in turn and a timer of whole milliseconds that the event
/// loop serves this late.
std::vector<double> frameStarts(const std::vector<double>& costs, double loopLatency, int count = 600)
{
    FramePacer pacer;
    std::vector<double> starts;
    double now = 12.3456;
    for (int frame = 0; frame < count; ++frame) {
        starts.push_back(now);
        pacer.frameBegan(now);
        now += costs[static_cast<std::size_t>(frame) % costs.size()];
        now += pacer.millisecondsToNextFrame(now) * millisecond + loopLatency;
    }
    return starts;
}

TEST(FramePacer, AFrameThatCostsLessThanTheBudgetIsNeverLate)
{
    struct Case {
        std::vector<double> costs;
        double loopLatency;
    };
    for (const auto& [costs, latency] : std::vector<Case>{
             {{0.002}, 0}, {{0.014}, 0}, {{0.016}, 0}, {{0.004, 0.015, 0.009}, 0.0002}, {{0.011, 0.001}, 0.0005}}) {
        const std::vector<double> starts = frameStarts(costs, latency);
        for (std::size_t frame = 1; frame < starts.size(); ++frame) {
            const double beat = starts[0] + static_cast<double>(frame) * interval;
            EXPECT_LE(starts[frame], beat + latency + 1e-9) << "frame " << frame << " of costs " << costs[0];
            EXPECT_GE(starts[frame], beat - millisecond - 1e-9) << "frame " << frame << " of costs " << costs[0];
        }
    }
}

TEST(FramePacer, AFrameOverTheBudgetStartsANewBeatThatTheNextFramesKeep)
{
    std::vector<double> costs(30, 0.005);
    costs[10] = 0.040;
    const std::vector<double> starts = frameStarts(costs, 0, 30);
    EXPECT_NEAR(starts[11] - starts[10], 0.040, millisecond);  // at once, not on the old beat after it
    for (std::size_t frame = 12; frame < starts.size(); ++frame) {
        const double beat = starts[11] + static_cast<double>(frame - 11) * interval;
        EXPECT_LE(starts[frame], beat + 1e-9);
        EXPECT_GE(starts[frame], beat - millisecond - 1e-9);
    }
}

}  // namespace
}  // namespace vxm
