#pragma once

#include <cstdint>
#include <span>

namespace vxm {

inline constexpr int filmGrainSide = 256;
inline constexpr int filmGrainSliceCount = 64;

/// One square of bell-shaped noise about mid grey. Every slice holds the same bytes in another order.
std::span<const std::uint8_t> filmGrainSlice(int index);

}  // namespace vxm
