#include "Vexmoor_Editor/presentation/renderer/passes/GlitchRows.h"

#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"

#include <cmath>

namespace vxm {
namespace {

/// The texture coordinate `uv.y` that a full-screen pass over `viewport` sees in the pixels of a row of the drawable,
/// as the rasterizer interpolates it: it clips the pass's triangle to the viewport and sets up the coordinate from the
/// clipped corner at the top, where it is 1, then works out each pixel with one fused multiply and add. Another
/// rasterizer may differ from this in the last bit, which changes a row only where a tear's edge lies that close to it.
class RowCoordinate {
public:
    explicit RowCoordinate(const gl::PixelRect& viewport)
    {
        const auto width = static_cast<float>(viewport.width);
        const auto height = static_cast<float>(viewport.height);
        step_ = width * (1.0F / (width * height));
        atOrigin_ = 1.0F - step_ * (static_cast<float>(viewport.y) + height - 0.5F);
    }

    float at(int row) const { return std::fma(step_, static_cast<float>(row), atOrigin_); }

private:
    float step_;
    float atOrigin_;
};

/// `scanline` of "Tube.glsl" in a row of the drawable.
float scanline(int row, float period, float depth)
{
    const float beam = static_cast<float>(row) / period + 0.0001F;
    const float distanceFromBeam = (beam - std::floor(beam)) * 2.0F - 1.0F;
    return 1.0F + depth * (0.4F - 1.5F * distanceFromBeam * distanceFromBeam);
}

}  // namespace

// The operations of the shaders, in float and in their order, so that each row holds to the bit what the shaders
// would work out in it.
std::vector<gl::Float4> GlitchRows::compute(const GameplayGlitchUniforms& glitch, float pixel,
                                            const gl::Float2& scanlines, const gl::PixelRect& viewport)
{
    const float intensity = glitch.a[3];
    const float reach = glitch.b[3] * 0.5F;
    const float point = pixel * glitch.b[0] * intensity;
    const int frame = static_cast<int>(glitch.a[2]);
    const RowCoordinate coordinate(viewport);

    std::vector<gl::Float4> rows;
    rows.reserve(static_cast<std::size_t>(std::max(viewport.height, 0)));
    for (int row = viewport.y; row < viewport.y + viewport.height; ++row) {
        const float height = coordinate.at(row);
        const float line = std::floor(height * glitch.a[1] / glitch.b[0]);
        float tear = 0;
        for (std::size_t i = 0; i < glitch.tearCentres.size(); ++i) {
            if (std::abs(height - glitch.tearCentres[i]) <= reach)
                tear = glitch.tearShifts[i];
        }
        const float jitter = glitchNoise(static_cast<int>(line), frame) * 2.0F - 1.0F;
        rows.push_back({point * (jitter * glitch.b[1] + tear * glitch.c[0]), point * glitch.b[2],
                        intensity * std::abs(tear), scanline(row, scanlines[0], scanlines[1])});
    }
    return rows;
}

void GlitchRows::update(const GameplayGlitchUniforms& glitch, const gl::Float4& sourceRect, const gl::Float2& scanlines,
                        const gl::PixelRect& viewport)
{
    const PixelSize size{1, viewport.y + viewport.height};
    if (!rows_ || rows_->size() != size)
        rows_.emplace(size, gl::Format::rgba32f);
    const std::vector<gl::Float4> rows = compute(glitch, sourceRect[2] / glitch.a[0], scanlines, viewport);
    rows_->upload({0, viewport.y, 1, viewport.height}, reinterpret_cast<const std::uint8_t*>(rows.data()));
}

void GlitchRows::bind(const gl::Program& presentation, int unit) const
{
    presentation.setTexture("glitchRows", unit, *rows_, gl::Filter::nearest);
    presentation.set("glitchRowHeight", 1.0F / static_cast<float>(rows_->size().height));
}

}  // namespace vxm
