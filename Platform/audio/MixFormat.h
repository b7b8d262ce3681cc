#pragma once

#include "Platform/media/AudioBuffer.h"

#include <cmath>

namespace vxm {

/// A number of frames, or a moment counted in frames.
using Frames = std::int64_t;

/// Everything is mixed in this format, whatever the files' and the device's.
inline constexpr AudioFormat mixFormat{48'000, 2};

inline Frames mixFrames(double seconds)
{
    return std::llround(seconds * mixFormat.sampleRate);
}

}  // namespace vxm
