#pragma once

#include "Platform/base/Color.h"
#include "Platform/graphics/Texture.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Shader.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vxm::painter {

/// A premultiplied colour that multiplies what is drawn. Without alpha it adds, so both blend modes share a batch.
using Tint = std::array<float, 4>;

Tint makeTint(Color color, double alpha, BlendMode blendMode = BlendMode::alpha);
Rect toRect(gl::PixelRect pixels);

/// One corner of a triangle, as the vertex shader reads it.
struct Vertex {
    /// In pixels of the target.
    std::array<float, 2> position{};
    std::array<float, 2> textureCoordinate{};
    std::array<float, 2> local{};
    Tint tint{};
};

/// Everything that the triangles of one draw call have in common.
struct Material {
    /// Null for plain colour.
    const gl::Texture* texture = nullptr;
    gl::Filter filter = gl::Filter::nearest;
    gl::Wrap wrap = gl::Wrap::clamp;
    /// The node whose shader and attributes apply, if any, and the size that the shader is told.
    const Shaded* shaded = nullptr;
    Size shadedSize{};
    gl::PixelRect clip{};
    bool blends = true;

    bool operator==(const Material&) const = default;
};

/// A rectangle of a texture, or of plain colour, somewhere on the target.
struct Quad {
    Rect rect;
    /// From the rectangle's coordinates to the target's pixels.
    Transform transform;
    Rect textureRect{0, 0, 1, 1};
    /// The part of its node that the quad is, in unit coordinates.
    Rect localRect{0, 0, 1, 1};
    Tint tint{};
    /// Whether it hides what lies beneath it completely.
    bool isOpaque = false;
};

/// Triangles in drawing order, cut into batches wherever the material changes.
class DrawList {
public:
    struct Batch {
        Material material;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void clear();

    /// A software rasteriser pays for every pixel, so a large opaque quad is drawn without blending and takes the
    /// large quads that it covers out of the list.
    void addQuad(Quad quad, Material material);
    /// `indices` count from the first of `vertices`.
    void addTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Material& material);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    int quadCount() const { return quadCount_; }

private:
    struct LargeQuad {
        Rect area;
        std::size_t firstIndex = 0;
    };

    void dropLargeQuadsInside(const Rect& area);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<LargeQuad> largeQuads_;
    int quadCount_ = 0;
};

}  // namespace vxm::painter
