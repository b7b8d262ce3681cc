#pragma once

#include "Platform/base/Color.h"
#include "Platform/graphics/Texture.h"
#include "Platform/media/Image.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Shader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vxm::painter {

/// A premultiplied colour that multiplies what is drawn. Without alpha it adds, so both blend modes share a batch.
using Tint = std::array<float, 4>;

Tint makeTint(Color color, double alpha, BlendMode blendMode = BlendMode::alpha);

/// One corner of a triangle, as the vertex shader reads it.
struct Vertex {
    /// In pixels of the target.
    std::array<float, 2> position{};
    std::array<float, 2> textureCoordinate{};
    std::array<float, 2> local{};
    Tint tint{};

    bool operator==(const Vertex&) const = default;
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
    /// What the texture holds, its rows from the top, when its colours may be read to judge the quad.
    const Image* image = nullptr;
};

/// Whether the quad, drawn where it lies, shows the same pixels as the same scene painted `finerScale` (whole)
/// times finer with a camera that lies on the finer pixels, sampled with nearest filtering at the matching place.
///
/// It does when it is upright and what it shows of itself has its corners on whole pixels, and it is plain colour or
/// a texture sampled with nearest filtering that puts a whole number n of pixels to a texel with its texel boundaries
/// on whole pixels. Every pixel centre of either picture then lies strictly inside one texel of that ideal mapping,
/// at least 1 / (2 n finerScale) texels from its edges. The insets against bleeding move the actual mapping off the
/// ideal one by some texels: the quad is exact while that keeps the centres of the finer pixels inside their ideal
/// texels, with a sixteenth of a finer pixel to spare for rounding. Along an axis on which every texel that it shows
/// has the colour of its neighbours, it does not matter which is sampled. No shader may change what it shows.
bool isPixelExact(const Quad& quad, const Material& material, double finerScale);

/// Triangles in drawing order, cut into batches wherever the material changes.
class DrawList {
public:
    struct Batch {
        Material material;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Two triangles.
    static constexpr std::uint32_t indicesPerQuad = 6;

    /// A quad of plain opaque colour that fills its clip and everything drawn before it.
    struct Cover {
        Tint tint;
        gl::PixelRect clip;

        bool operator==(const Cover&) const = default;
    };

    /// With a finer scale, the list also judges whether its quads are pixel exact for it.
    void clear(double finerScale = 0);

    /// A software rasteriser pays for every pixel, so a large opaque quad is drawn without blending and takes the
    /// large quads that it covers out of the list. A cover takes everything out, and is then the list's first quad.
    void addQuad(Quad quad, Material material);
    /// `indices` count from the first of `vertices`.
    void addTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Material& material);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    int quadCount() const { return quadCount_; }
    /// The cover that the list starts with, if any: a target that it fills can be cleared to its tint instead.
    const std::optional<Cover>& cover() const { return cover_; }
    /// Around every pixel that the list may change, in the order added.
    const std::vector<gl::PixelRect>& touched() const { return touched_; }
    /// Whether every quad drawn, less those that a later one hides, is pixel exact for the scale given to `clear`.
    /// Loose triangles never are.
    bool isPixelExact() const { return inexactQuadCount_ == 0 && !hasLooseTriangles_; }

private:
    struct LargeQuad {
        Rect area;
        std::size_t firstIndex = 0;
        bool isExact = true;
    };

    void append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Material& material);
    void dropLargeQuadsInside(const Rect& area);
    bool covers(const Quad& quad, const Material& material, const Rect& area) const;
    void restart();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<LargeQuad> largeQuads_;
    std::vector<gl::PixelRect> touched_;
    std::optional<Cover> cover_;
    int quadCount_ = 0;
    double finerScale_ = 0;
    int inexactQuadCount_ = 0;
    bool hasLooseTriangles_ = false;
};

}  // namespace vxm::painter
