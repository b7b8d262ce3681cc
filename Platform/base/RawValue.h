#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace vxm {

/// An enumeration whose cases count from zero and have texts, listed by a `rawValues` function declared beside it:
///
///     enum class Side { left, right };
///     constexpr auto rawValues(Side) { return rawValueList("left", "right"); }
template <class Enum>
concept RawRepresentable = std::is_enum_v<Enum> && requires(Enum value)
{
    rawValues(value);
};

template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> rawValueList(Texts... texts)
{
    return {texts...};
}

template <RawRepresentable Enum>
inline constexpr auto rawValueTable = rawValues(Enum{});

template <RawRepresentable Enum>
constexpr std::string_view rawValue(Enum value)
{
    return rawValueTable<Enum>[static_cast<std::size_t>(value)];
}

/// The case with exactly this text.
template <RawRepresentable Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view text)
{
    for (std::size_t index = 0; index < rawValueTable<Enum>.size(); ++index) {
        if (rawValueTable<Enum>[index] == text)
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}

/// Every case, in declaration order.
template <RawRepresentable Enum>
constexpr auto allCases()
{
    std::array<Enum, rawValueTable<Enum>.size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index)
        cases[index] = static_cast<Enum>(index);
    return cases;
}

}  // namespace vxm
