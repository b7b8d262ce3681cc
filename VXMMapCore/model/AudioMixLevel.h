#pragma once

#include "Platform/base/Numbers.h"

#include <algorithm>
#include <optional>

namespace vxm {

/// A mix level as a whole percentage from 0 through 100.
class AudioMixLevel {
public:
    static constexpr Int maximum = 100;

    /// Full level.
    constexpr AudioMixLevel() = default;

    static constexpr std::optional<AudioMixLevel> fromRawValue(Int percentage)
    {
        return percentage >= 0 && percentage <= maximum ? std::optional(AudioMixLevel(percentage)) : std::nullopt;
    }

    static constexpr AudioMixLevel clamped(Int percentage)
    {
        return AudioMixLevel(std::clamp<Int>(percentage, 0, maximum));
    }

    constexpr Int rawValue() const { return percentage_; }
    /// The linear volume factor.
    constexpr float gain() const { return static_cast<float>(percentage_) / maximum; }

    auto operator<=>(const AudioMixLevel&) const = default;

private:
    explicit constexpr AudioMixLevel(Int percentage) : percentage_(percentage) {}

    Int percentage_ = maximum;
};

}  // namespace vxm
