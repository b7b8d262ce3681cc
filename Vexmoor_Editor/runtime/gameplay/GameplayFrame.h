#pragma once

#include <cstdint>
#include <optional>

namespace vxm {

/// The two clocks of one frame of gameplay.
struct GameplayFrame {
    /// Scene time, for motion, firing and knockback. A slow frame moves it by no more than 1/15 s.
    double currentTime = 0;
    /// The frame's real seconds, for animations, the attempt clock and all that is limited in time.
    double elapsed = 0;
    /// Only while the renderer's telemetry is on.
    std::optional<std::uint64_t> rendererFrameID;
};

}  // namespace vxm
