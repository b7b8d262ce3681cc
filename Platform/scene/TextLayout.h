#pragma once

#include "Platform/base/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vxm {

class FontFace;

enum class HorizontalAlignment { left, center, right };

/// Text set in lines. The first baseline is at y 0, and each line is aligned on x 0.
struct TextLayout {
    struct Glyph {
        /// The text's own font, or the fallback where that lacks the character.
        const FontFace* face = nullptr;
        std::uint32_t id = 0;
        /// The pen, on the baseline.
        Point position;
        /// Where the character begins in the text, in bytes.
        std::size_t offset = 0;
    };

    /// Only those that have ink.
    std::vector<Glyph> glyphs;
    /// As wide as the longest line's unhinted advances. A single unwrapped line is as high as its ink; other text
    /// reaches from the first line's ascent to the last line's descent.
    Rect bounds;
    int lineCount = 0;
    /// How high one line of `bounds` is: all of it for a single unwrapped line, from ascent to descent otherwise.
    double lineHeight = 0;

    /// Lines end at line feeds and, with a positive `wrapWidth`, between words (or inside a word that is too long).
    static TextLayout make(const FontFace& font, double fontSize, std::string_view text,
                           HorizontalAlignment alignment = HorizontalAlignment::left, double wrapWidth = 0);

    /// From one baseline to the next: the ascent, the descent and the line gap, each rounded up to whole points.
    static double linePitch(const FontFace& font, double fontSize);
};

}  // namespace vxm
