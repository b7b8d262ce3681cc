#include "Platform/media/FontFace.h"

#include "Platform/base/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <string_view>

namespace vxm {
namespace {

constexpr const char* fallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr double subpixels = 64;     // FreeType's 26.6 coordinates
constexpr double fixedOne = 65'536;  // FreeType's 16.16 factors
constexpr double maximumGlyphSide = 4096;

std::shared_ptr<const FontFace> openInstalled(const char* path)
{
    try {
        return FontFace::open(readFile(path));
    } catch (const FileError&) {
        return nullptr;
    }
}

}  // namespace

/// A FreeType face with a library of its own, so that faces share no state; the lock guards its one glyph slot.
struct FontFace::Engine {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::mutex lock;

    ~Engine() { FT_Done_FreeType(library); }

    double unitsPerEm() const { return std::max<int>(face->units_per_EM, 1); }

    /// The glyph's outline in font units, valid until the next call; null when it has none.
    FT_Outline* loadOutline(GlyphID glyph) const
    {
        const bool loaded = FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0;
        return loaded && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE ? &face->glyph->outline : nullptr;
    }
};

std::shared_ptr<const FontFace> FontFace::open(Bytes bytes)
{
    auto engine = std::make_unique<Engine>();
    if (bytes.empty() || FT_Init_FreeType(&engine->library) != 0)
        return nullptr;
    if (FT_New_Memory_Face(engine->library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &engine->face) != 0)
        return nullptr;
    return std::shared_ptr<const FontFace>(new FontFace(std::move(bytes), std::move(engine)));
}

const std::shared_ptr<const FontFace>& FontFace::fallback()
{
    static const std::shared_ptr<const FontFace> face = openInstalled(fallbackFontPath);
    return face;
}

FontFace::FontFace(Bytes bytes, std::unique_ptr<Engine> engine) : bytes_(std::move(bytes)), engine_(std::move(engine))
{
    const FT_Face face = engine_->face;
    const char* format = FT_Get_Font_Format(face);
    hasTrueTypeOutlines_ = FT_IS_SCALABLE(face) && format && std::string_view(format) == "TrueType";
    if (const char* name = FT_Get_Postscript_Name(face))
        postScriptName_ = name;

    const double em = engine_->unitsPerEm();
    metrics_.ascent = face->ascender / em;
    metrics_.descent = -face->descender / em;
    metrics_.lineGap = std::max(face->height - face->ascender + face->descender, 0) / em;
}

FontFace::~FontFace() = default;

GlyphID FontFace::glyph(char32_t character) const
{
    const std::scoped_lock lock(engine_->lock);
    return FT_Get_Char_Index(engine_->face, character);
}

GlyphMetrics FontFace::glyphMetrics(GlyphID glyph) const
{
    const std::scoped_lock lock(engine_->lock);
    const FT_Outline* outline = engine_->loadOutline(glyph);
    if (!outline)
        return {};
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    const auto ems = [em = engine_->unitsPerEm()](FT_Pos units) { return static_cast<double>(units) / em; };
    return {ems(engine_->face->glyph->metrics.horiAdvance), ems(box.xMin), ems(box.yMin), ems(box.xMax), ems(box.yMax)};
}

GlyphBitmap FontFace::rasterize(GlyphID glyph, double pixelSize, double offsetX, double offsetY) const
{
    const std::scoped_lock lock(engine_->lock);
    FT_Outline* outline = engine_->loadOutline(glyph);
    // Written so that a size that is not a number is refused too.
    const bool isDrawableSize = pixelSize > 0 && pixelSize <= maximumGlyphSide;
    if (!outline || !isDrawableSize)
        return {};

    // Scaled here because FreeType rounds the size of some TrueType fonts to whole pixels.
    const FT_Fixed scale = std::lround(pixelSize * subpixels / engine_->unitsPerEm() * fixedOne);
    const FT_Matrix scaling{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &scaling);
    FT_Outline_Translate(outline, std::lround(offsetX * subpixels), std::lround(offsetY * subpixels));

    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    const FT_GlyphSlot slot = engine_->face->glyph;
    const auto longestSide = static_cast<double>(std::max(box.xMax - box.xMin, box.yMax - box.yMin));
    if (longestSide > maximumGlyphSide * subpixels || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& drawn = slot->bitmap;
    if (drawn.width == 0 || drawn.rows == 0)
        return {};
    GlyphBitmap bitmap{
        slot->bitmap_left, slot->bitmap_top, static_cast<int>(drawn.width), static_cast<int>(drawn.rows), {}};
    bitmap.coverage.reserve(std::size_t{drawn.width} * drawn.rows);
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(drawn.buffer + row * drawn.pitch, drawn.width, std::back_inserter(bitmap.coverage));
    return bitmap;
}

}  // namespace vxm
