#pragma once

#include <optional>
#include <string_view>

namespace vxm {

/// Where one glyph lies in the chrono font image.
struct ChronoGlyphCell {
    int pixelX = 0;
    int pixelWidth = 0;

    bool operator==(const ChronoGlyphCell&) const = default;
};

/// The layout of the campaign clock's font image: a strip of slots, each as wide as a digit.
namespace ChronoFont {

/// In slot order.
inline constexpr std::string_view glyphs = "0123456789.:";
inline constexpr int digitWidth = 5;
inline constexpr int separatorWidth = 1;
inline constexpr int imageWidth = digitWidth * static_cast<int>(glyphs.size());
inline constexpr int imageHeight = 7;

constexpr std::optional<ChronoGlyphCell> cell(char glyph)
{
    const std::size_t slot = glyphs.find(glyph);
    if (slot == std::string_view::npos)
        return std::nullopt;
    const bool isDigit = glyph >= '0' && glyph <= '9';
    return ChronoGlyphCell{static_cast<int>(slot) * digitWidth, isDigit ? digitWidth : separatorWidth};
}

}  // namespace ChronoFont

}  // namespace vxm
