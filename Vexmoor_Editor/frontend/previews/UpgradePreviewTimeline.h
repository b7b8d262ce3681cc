#pragma once

#include <string_view>

/// The loop that every preview plays, in seconds from its start.
namespace vxm::UpgradePreviewTimeline {

/// The picture stands still until here.
inline constexpr double actionStart = 0.55;
/// Every effect is over by here.
inline constexpr double proofEnd = 3.85;
/// The reset transition runs from here to the loop's end.
inline constexpr double resetStart = 5.3;
inline constexpr double loopDuration = 5.8;

/// `localTime` is the seconds since the preview started.
double loopTime(double localTime);

/// 0 before the reset, then rising to just under 1.
double resetProgress(double loopTime);

/// How far `time` has come from `start` to `end`, from 0 to 1.
double progress(double time, double start, double end);

/// Stops the process unless the time lies in the loop. `context` names the preview.
void requireLoopTime(double time, std::string_view context);

}  // namespace vxm::UpgradePreviewTimeline
