#pragma once

#include "Platform/base/Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vxm {

/// A glyph's number within its face.
using GlyphID = std::uint32_t;

/// The glyph that a face draws for a character it lacks.
inline constexpr GlyphID missingGlyph = 0;

/// A face's vertical measures, in ems: multiply by the font size.
struct FontMetrics {
    double ascent = 0;   ///< above the baseline
    double descent = 0;  ///< below the baseline, positive
    double lineGap = 0;

    double lineHeight() const { return ascent + descent + lineGap; }
};

/// A glyph's unhinted advance and ink box, in ems, measured from the pen on the baseline with y up.
struct GlyphMetrics {
    double advance = 0;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    bool hasInk() const { return maxX > minX && maxY > minY; }
};

/// A glyph's anti-aliased shape, one byte a pixel, with rows from the top down.
struct GlyphBitmap {
    int left = 0;  ///< from the pen to the first column
    int top = 0;   ///< from the baseline up to the top of the first row
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A font file opened from memory. It keeps its bytes, never changes and may be used from any thread.
class FontFace {
public:
    /// Null when the bytes are not a readable font.
    static std::shared_ptr<const FontFace> open(Bytes bytes);

    /// DejaVu Sans Mono, which draws what another face lacks; null when it is not installed.
    static const std::shared_ptr<const FontFace>& fallback();

    ~FontFace();

    const Bytes& bytes() const { return bytes_; }
    bool hasTrueTypeOutlines() const { return hasTrueTypeOutlines_; }

    /// Empty when the font has none.
    const std::string& postScriptName() const { return postScriptName_; }

    const FontMetrics& metrics() const { return metrics_; }

    /// `missingGlyph` when the face lacks the character.
    GlyphID glyph(char32_t character) const;
    bool covers(char32_t character) const { return glyph(character) != missingGlyph; }

    /// All zero for a glyph that cannot be loaded.
    GlyphMetrics glyphMetrics(GlyphID glyph) const;

    /// Draws a glyph, unhinted, with an em of `pixelSize` pixels and the pen moved right and up by a part of a pixel.
    /// The bitmap is empty for a glyph without ink, a damaged one, or one thousands of pixels wide.
    GlyphBitmap rasterize(GlyphID glyph, double pixelSize, double offsetX = 0, double offsetY = 0) const;

private:
    struct Engine;

    FontFace(Bytes bytes, std::unique_ptr<Engine> engine);

    Bytes bytes_;
    std::unique_ptr<Engine> engine_;
    bool hasTrueTypeOutlines_ = false;
    std::string postScriptName_;
    FontMetrics metrics_;
};

}  // namespace vxm
