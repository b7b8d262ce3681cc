#include "Platform/graphics/painter/GlyphAtlas.h"

#include <cmath>

namespace vxm::painter {
namespace {

constexpr int pageSide = 1024;
constexpr std::size_t mostPages = 4;
/// Empty pixels around a glyph, for linear filtering to fade into.
constexpr int gutter = 1;
/// Sizes that differ by less than one step share their glyphs.
constexpr double sizeStepsPerPixel = 16;

}  // namespace

void GlyphAtlas::retain(const std::shared_ptr<const FontFace>& face)
{
    faces_.insert(face);
}

const GlyphAtlas::Entry& GlyphAtlas::glyph(const FontFace& face, GlyphID id, double pixelSize)
{
    const auto steps = static_cast<int>(std::lround(pixelSize * sizeStepsPerPixel));
    const auto [entry, isNew] = entries_.try_emplace({&face, steps, id});
    if (isNew && steps > 0)
        entry->second = pack(face.rasterize(id, steps / sizeStepsPerPixel));
    return entry->second;
}

void GlyphAtlas::trim()
{
    if (pages_.size() > mostPages)
        *this = {};
}

GlyphAtlas::Entry GlyphAtlas::pack(const GlyphBitmap& bitmap)
{
    const PixelSize padded{bitmap.width + 2 * gutter, bitmap.height + 2 * gutter};
    if (bitmap.coverage.empty() || padded.width > pageSide || padded.height > pageSide)
        return {};
    const gl::PixelRect place = reserve(padded).outset(-gutter);
    pages_.back().upload(place, bitmap.coverage.data());

    const Point bottomLeft{static_cast<double>(bitmap.left), static_cast<double>(bitmap.top - bitmap.height)};
    const Size size = PixelSize{bitmap.width, bitmap.height}.toSize();
    // The bitmap's rows run downwards, so its bottom has the higher texture coordinate.
    constexpr double texel = 1.0 / pageSide;
    const Rect textureRect{place.x * texel, (place.y + place.height) * texel, size.width * texel, -size.height * texel};
    return {&pages_.back(), Rect::at(bottomLeft, size), textureRect};
}

gl::PixelRect GlyphAtlas::reserve(PixelSize size)
{
    if (row_.width + size.width > pageSide)
        row_ = {0, row_.y + row_.height, 0, 0};
    if (pages_.empty() || row_.y + size.height > pageSide) {
        const std::vector<std::uint8_t> blank(std::size_t{pageSide} * pageSide);
        pages_.emplace_back(PixelSize{pageSide, pageSide}, gl::Format::r8, blank.data());
        row_ = {};
    }
    const gl::PixelRect place{row_.width, row_.y, size.width, size.height};
    row_.width += size.width;
    row_.height = std::max(row_.height, size.height);
    return place;
}

}  // namespace vxm::painter
