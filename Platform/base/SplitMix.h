#pragma once

#include <cstdint>

/// The arithmetic of SplitMix64, for variety that is keyed by a stable value instead of drawn in sequence.
namespace vxm::SplitMix {

inline constexpr std::uint64_t increment = 0x9E3779B97F4A7C15;
inline constexpr std::uint64_t firstMultiplier = 0xBF58476D1CE4E5B9;
inline constexpr std::uint64_t secondMultiplier = 0x94D049BB133111EB;

constexpr std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * firstMultiplier;
    z = (z ^ (z >> 27)) * secondMultiplier;
    return z ^ (z >> 31);
}

}  // namespace vxm::SplitMix
