#pragma once

#include "Platform/base/SplitMix.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace vxm {

/// The SplitMix64 generator with our own draws, so that a seed gives the same run on any standard library.
class RandomGenerator {
public:
    explicit constexpr RandomGenerator(std::uint64_t seed) : state_(seed) {}

    /// Different every time.
    static RandomGenerator seededBySystem();

    constexpr std::uint64_t next() { return SplitMix::mix(state_ += SplitMix::increment); }

    /// Uniform below `upperBound`, which must be positive (multiply-high with rejection).
    std::uint64_t next(std::uint64_t upperBound);
    /// Uniform from `low` through `high`.
    std::int64_t integer(std::int64_t low, std::int64_t high);
    /// Uniform from `low` through `high`.
    double uniform(double low, double high);
    /// Uniform from 0 up to, but not including, 1.
    double unit();
    bool chance(double probability) { return unit() < probability; }

    /// One element of a range that is not empty.
    template <class Range>
    const auto& pick(const Range& range)
    {
        return *std::next(std::begin(range), next(std::size(range)));
    }

    template <class Range>
    void shuffle(Range& range)
    {
        for (std::size_t index = 0; index + 1 < std::size(range); ++index)
            std::swap(range[index], range[index + next(std::size(range) - index)]);
    }

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t state_;
};

}  // namespace vxm
