#pragma once

#include "Platform/graphics/Texture.h"
#include "Platform/media/FontFace.h"

#include <deque>
#include <map>
#include <set>
#include <tuple>

namespace vxm::painter {

/// Rasterised glyphs, packed in rows into a few textures.
class GlyphAtlas {
public:
    /// Larger text is drawn from glyphs of this many pixels to the em.
    static constexpr double largestPixelSize = 320;

    struct Entry {
        /// Null for a glyph that draws nothing.
        const gl::Texture* page = nullptr;
        /// In pixels from the pen, with y up.
        Rect rect;
        Rect textureRect;
    };

    /// Keeps a face alive while it has glyphs here, so that no other face can come to have its address.
    void retain(const std::shared_ptr<const FontFace>& face);
    /// The face must be retained, or be the fallback. The entry holds until `trim`.
    const Entry& glyph(const FontFace& face, GlyphID id, double pixelSize);
    /// Starts afresh when the atlas has outgrown its bound. Call it between pictures.
    void trim();

private:
    using Key = std::tuple<const FontFace*, int, GlyphID>;

    Entry pack(const GlyphBitmap& bitmap);
    gl::PixelRect reserve(PixelSize size);

    std::map<Key, Entry> entries_;
    std::set<std::shared_ptr<const FontFace>> faces_;
    std::deque<gl::Texture> pages_;
    /// The used part of the row that is being filled, on the last page.
    gl::PixelRect row_;
};

}  // namespace vxm::painter
