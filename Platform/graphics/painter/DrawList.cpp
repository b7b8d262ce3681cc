#include "Platform/graphics/painter/DrawList.h"

#include "Platform/graphics/painter/DrawOrder.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace vxm::painter {
namespace {

/// The pixels from which a quad is worth a draw call of its own.
constexpr double largeArea = 160 * 160;
/// Edges that differ by less than this many pixels cover the same ones.
constexpr double edgeTolerance = 1.0 / 1024;
constexpr std::array<std::uint32_t, DrawList::indicesPerQuad> quadIndices{0, 1, 2, 2, 1, 3};

/// Cuts an upright quad down to `area` of the target, where floats can interpolate it exactly enough.
void trim(Quad& quad, const Rect& area)
{
    const Rect kept = quad.transform.inverted().apply(area);
    const Rect& whole = quad.rect;
    const Rect unit{(kept.x - whole.x) / whole.width, (kept.y - whole.y) / whole.height, kept.width / whole.width,
                    kept.height / whole.height};
    quad.textureRect = portion(quad.textureRect, unit);
    quad.localRect = portion(quad.localRect, unit);
    quad.rect = kept;
}

std::array<float, 2> toFloats(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Vertex corner(const Quad& quad, double across, double up)
{
    const auto within = [=](const Rect& rect) {
        return Point{rect.x + across * rect.width, rect.y + up * rect.height};
    };
    return {toFloats(quad.transform.apply(within(quad.rect))), toFloats(within(quad.textureRect)),
            toFloats(within(quad.localRect)), quad.tint};
}

/// Whether an edge lies on a whole pixel, allowing for rounding; in pixels.
constexpr double cornerTolerance = 1.0 / 256;

/// What the corners' and samples' rounding may move a texel boundary by, in pixels of the finer picture.
constexpr double roundingAllowance = 1.0 / 16;

bool isWhole(double value)
{
    return std::abs(value - std::round(value)) <= cornerTolerance;
}

/// Along one axis: the texel coordinate `texel0` at pixel `pixel0` and `texel1` at `pixel1`, of which the span from
/// `shownFrom` to `shownTo` is drawn.
bool isAxisExact(double pixel0, double pixel1, double texel0, double texel1, double shownFrom, double shownTo,
                 double finerScale)
{
    const double slope = (texel1 - texel0) / (pixel1 - pixel0);
    const double pixelsPerTexel = std::round(1 / std::abs(slope));
    if (!(pixelsPerTexel >= 1))
        return false;
    // The ideal mapping: the same slope rounded to a whole number of pixels a texel, a texel boundary on a whole pixel.
    const double idealSlope = std::copysign(1 / pixelsPerTexel, slope);
    const auto actual = [&](double pixel) { return texel0 + (pixel - pixel0) * slope; };
    const double origin = std::round(shownFrom);
    const double idealOrigin = std::round(actual(origin) * pixelsPerTexel) / pixelsPerTexel;
    const auto deviation = [&](double pixel) {
        return std::abs(actual(pixel) - (idealOrigin + (pixel - origin) * idealSlope));
    };
    const double largest = std::max(deviation(shownFrom), deviation(shownTo));
    return largest * pixelsPerTexel * finerScale <= 0.5 - roundingAllowance;
}

/// The texels that an axis samples, from first to last, where the texel coordinates run from `from` to `to`.
std::pair<int, int> sampledTexels(double from, double to)
{
    return {static_cast<int>(std::floor(std::min(from, to))), static_cast<int>(std::ceil(std::max(from, to))) - 1};
}

/// Whether every row (or, `acrossRows`, every column) of the texels from `columns` and `rows`, in device order with
/// the rows from the bottom, is of one colour.
bool isUniform(const Image& image, std::pair<int, int> columns, std::pair<int, int> rows, bool acrossRows)
{
    const auto [firstColumn, lastColumn] = columns;
    const auto [firstRow, lastRow] = rows;
    if (firstColumn < 0 || firstRow < 0 || lastColumn >= image.width() || lastRow >= image.height())
        return false;
    const auto at = [&](int column, int row) { return image.at(column, image.height() - 1 - row); };
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (at(column, row) != (acrossRows ? at(column, firstRow) : at(firstColumn, row)))
                return false;
        }
    }
    return true;
}

/// Whether every texel that the quad can sample is transparent black, so that blending it changes no pixel: the
/// hollow middle of a frame, say.
bool showsNothing(const Quad& quad, const Material& material)
{
    // Reading more would cost more than drawing.
    constexpr int mostTexelsRead = 64 * 64;
    const Image* image = quad.image;
    if (!image || !material.texture || material.shaded || !material.blends || material.wrap != gl::Wrap::clamp ||
        image->width() != material.texture->size().width || image->height() != material.texture->size().height)
        return false;
    // A linear sample reaches the texels whose centres lie within one texel of it.
    const double reach = material.filter == gl::Filter::linear ? 0.5 : 0;
    const Rect& texels = quad.textureRect;
    const auto [firstColumn, lastColumn] =
        sampledTexels(texels.minX() * image->width() - reach, texels.maxX() * image->width() + reach);
    const auto [firstRow, lastRow] =
        sampledTexels(texels.minY() * image->height() - reach, texels.maxY() * image->height() + reach);
    if (firstColumn < 0 || firstRow < 0 || lastColumn >= image->width() || lastRow >= image->height() ||
        (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) > mostTexelsRead)
        return false;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (image->at(column, image->height() - 1 - row) != Pixel{})
                return false;
        }
    }
    return true;
}

}  // namespace

bool isPixelExact(const Quad& quad, const Material& material, double finerScale)
{
    if (material.shaded || !quad.transform.isUpright())
        return false;
    const Rect shown = quad.transform.apply(quad.rect).intersection(toRect(material.clip));
    if (!(isWhole(shown.minX()) && isWhole(shown.maxX()) && isWhole(shown.minY()) && isWhole(shown.maxY())))
        return false;
    if (!material.texture)
        return true;
    if (material.filter != gl::Filter::nearest)
        return false;
    const Point from = quad.transform.apply(quad.rect.origin());
    const Point to = quad.transform.apply(Point{quad.rect.maxX(), quad.rect.maxY()});
    const auto [width, height] = material.texture->size();
    const Rect& texels = quad.textureRect;
    const bool isExactAcross =
        isAxisExact(from.x, to.x, texels.minX() * width, texels.maxX() * width, shown.minX(), shown.maxX(), finerScale);
    const bool isExactUp = isAxisExact(from.y, to.y, texels.minY() * height, texels.maxY() * height, shown.minY(),
                                       shown.maxY(), finerScale);
    if (isExactAcross && isExactUp)
        return true;
    const Image* image = quad.image;
    if (!image || image->width() != width || image->height() != height)
        return false;
    // The texel coordinates at the shown edges.
    const auto texelAt = [](double pixel, double pixel0, double pixel1, double texel0, double texel1) {
        return texel0 + (pixel - pixel0) / (pixel1 - pixel0) * (texel1 - texel0);
    };
    const double x0 = texels.minX() * width;
    const double x1 = texels.maxX() * width;
    const double y0 = texels.minY() * height;
    const double y1 = texels.maxY() * height;
    const auto columns =
        sampledTexels(texelAt(shown.minX(), from.x, to.x, x0, x1), texelAt(shown.maxX(), from.x, to.x, x0, x1));
    const auto rows =
        sampledTexels(texelAt(shown.minY(), from.y, to.y, y0, y1), texelAt(shown.maxY(), from.y, to.y, y0, y1));
    return (isExactAcross || isUniform(*image, columns, rows, false)) &&
           (isExactUp || isUniform(*image, columns, rows, true));
}

Tint makeTint(Color color, double alpha, BlendMode blendMode)
{
    const double opacity = std::clamp(color.alpha * alpha, 0.0, 1.0);
    return {static_cast<float>(color.red * opacity), static_cast<float>(color.green * opacity),
            static_cast<float>(color.blue * opacity), blendMode == BlendMode::add ? 0 : static_cast<float>(opacity)};
}

void DrawList::clear(double finerScale)
{
    finerScale_ = finerScale;
    restart();
}

void DrawList::restart()
{
    inexactQuadCount_ = 0;
    hasLooseTriangles_ = false;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    largeQuads_.clear();
    touched_.clear();
    cover_.reset();
    quadCount_ = 0;
}

/// Whether the quad, of which `area` is drawn, fills its clip with plain opaque colour over everything before it.
bool DrawList::covers(const Quad& quad, const Material& material, const Rect& area) const
{
    if (!quad.isOpaque || material.texture || material.shaded || !quad.transform.isUpright())
        return false;
    const gl::PixelRect filled = material.clip;
    const auto isInside = [&](const gl::PixelRect& pixels) { return filled.intersection(pixels) == pixels; };
    return area.inset(-edgeTolerance, -edgeTolerance).contains(toRect(filled)) &&
           std::ranges::all_of(touched_, isInside);
}

void DrawList::addQuad(Quad quad, Material material)
{
    const Rect area = quad.transform.apply(quad.rect).intersection(toRect(material.clip));
    if (area.isEmpty() || quad.tint == Tint{})
        return;
    const bool isLarge = area.width * area.height >= largeArea;
    if (isLarge && showsNothing(quad, material))
        return;
    if (covers(quad, material, area)) {
        restart();
        cover_ = Cover{quad.tint, material.clip};
    }
    const bool isExact = !(finerScale_ > 0) || painter::isPixelExact(quad, material, finerScale_);
    inexactQuadCount_ += isExact ? 0 : 1;
    if (quad.transform.isUpright() && isLarge) {
        trim(quad, area);
        if (quad.isOpaque) {
            material.blends = false;
            dropLargeQuadsInside(area.inset(-edgeTolerance, -edgeTolerance));
        }
        largeQuads_.push_back({area, indices_.size(), isExact});
    }
    const std::array corners{corner(quad, 0, 0), corner(quad, 1, 0), corner(quad, 0, 1), corner(quad, 1, 1)};
    append(corners, quadIndices, material);
    touched_.push_back(touchedPixels(area));
    ++quadCount_;
}

void DrawList::addTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Material& material)
{
    hasLooseTriangles_ = true;
    append(vertices, indices, material);
    if (vertices.empty())
        return;
    auto [left, right] =
        std::ranges::minmax(vertices | std::views::transform([](const Vertex& v) { return v.position[0]; }));
    auto [bottom, top] =
        std::ranges::minmax(vertices | std::views::transform([](const Vertex& v) { return v.position[1]; }));
    touched_.push_back(touchedPixels(Rect{left, bottom, right - left, top - bottom}).intersection(material.clip));
}

void DrawList::append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Material& material)
{
    if (batches_.empty() || batches_.back().material != material)
        batches_.push_back({material, static_cast<std::uint32_t>(indices_.size()), 0});
    batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());

    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices)
        indices_.push_back(base + index);
}

void DrawList::dropLargeQuadsInside(const Rect& area)
{
    std::erase_if(largeQuads_, [&](const LargeQuad& quad) {
        if (!area.contains(quad.area))
            return false;
        // Triangles without area keep the batches' ranges as they are.
        std::fill_n(&indices_[quad.firstIndex], quadIndices.size(), 0);
        if (quad.firstIndex == 0)
            cover_.reset();
        --quadCount_;
        inexactQuadCount_ -= quad.isExact ? 0 : 1;
        return true;
    });
}

}  // namespace vxm::painter
