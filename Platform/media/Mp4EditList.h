#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vxm {

/// The stretch of a track's media that its edit list plays.
struct Mp4Edit {
    std::int64_t mediaStart = 0;      ///< in the track's time scale
    std::int64_t duration = 0;        ///< in the movie's time scale; 0 means to the end
    std::int64_t movieTimeScale = 0;  ///< ticks a second, positive
};

/// The first edit that plays media in a track of an MP4 file, or none when there is no such edit.
/// FFmpeg applies edit lists only to the movie's precision, often a millisecond, and does not report them.
std::optional<Mp4Edit> findMp4Edit(std::span<const std::uint8_t> file, std::uint32_t trackID);

}  // namespace vxm
