#pragma once

#include "Platform/base/Numbers.h"

#include <fmt/format.h>

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vxm {

class RandomGenerator;

/// A 128-bit identifier. It orders as its text does.
struct Uuid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// A new version 4 identifier.
    static Uuid random();
    static Uuid random(RandomGenerator& generator);
    /// Reads exactly the 8-4-4-4-12 form, in either case.
    static std::optional<Uuid> parse(std::string_view text);

    /// In upper case.
    std::string str() const;

    auto operator<=>(const Uuid&) const = default;
};

}  // namespace vxm

template <>
struct std::hash<vxm::Uuid> {
    std::size_t operator()(const vxm::Uuid& id) const { return vxm::combineHashes(id.high, id.low); }
};

template <>
struct fmt::formatter<vxm::Uuid> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(const vxm::Uuid& id, Context& context) const
    {
        return formatter<fmt::string_view>::format(id.str(), context);
    }
};
