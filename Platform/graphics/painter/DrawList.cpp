#include "Platform/graphics/painter/DrawList.h"

#include <algorithm>

namespace vxm::painter {
namespace {

/// The pixels from which a quad is worth a draw call of its own.
constexpr double largeArea = 160 * 160;
/// Edges that differ by less than this many pixels cover the same ones.
constexpr double edgeTolerance = 1.0 / 1024;
constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 2, 1, 3};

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

}  // namespace

Tint makeTint(Color color, double alpha, BlendMode blendMode)
{
    const double opacity = std::clamp(color.alpha * alpha, 0.0, 1.0);
    return {static_cast<float>(color.red * opacity), static_cast<float>(color.green * opacity),
            static_cast<float>(color.blue * opacity), blendMode == BlendMode::add ? 0 : static_cast<float>(opacity)};
}

Rect toRect(gl::PixelRect pixels)
{
    return {static_cast<double>(pixels.x), static_cast<double>(pixels.y), static_cast<double>(pixels.width),
            static_cast<double>(pixels.height)};
}

void DrawList::clear()
{
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    largeQuads_.clear();
    quadCount_ = 0;
}

void DrawList::addQuad(Quad quad, Material material)
{
    const Rect area = quad.transform.apply(quad.rect).intersection(toRect(material.clip));
    if (area.isEmpty() || quad.tint == Tint{})
        return;
    if (quad.transform.isUpright() && area.width * area.height >= largeArea) {
        trim(quad, area);
        if (quad.isOpaque) {
            material.blends = false;
            dropLargeQuadsInside(area.inset(-edgeTolerance, -edgeTolerance));
        }
        largeQuads_.push_back({area, indices_.size()});
    }
    const std::array corners{corner(quad, 0, 0), corner(quad, 1, 0), corner(quad, 0, 1), corner(quad, 1, 1)};
    addTriangles(corners, quadIndices, material);
    ++quadCount_;
}

void DrawList::addTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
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
        --quadCount_;
        return true;
    });
}

}  // namespace vxm::painter
