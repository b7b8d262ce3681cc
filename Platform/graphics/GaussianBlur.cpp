#include "Platform/graphics/GaussianBlur.h"

#include <fmt/format.h>

#include <cmath>

namespace vxm::gl {
namespace {

/// The widest blur that the nine texels of a sweep can hold.
constexpr float largestSweepSigma = 1.8F;

/// Two linear taps a side average a block of up to this many texels exactly.
constexpr int largestNearFactor = 4;

constexpr std::string_view reduceSource = R"(
uniform sampler2D source;
uniform vec2 footprint;
noperspective in vec2 uv;
out vec4 color;

void main()
{
    vec4 sum = vec4(0.0);
    for (int y = 0; y < TAPS; ++y) {
        for (int x = 0; x < TAPS; ++x)
            sum += texture(source, uv + footprint * ((vec2(x, y) + 0.5) / float(TAPS) - 0.5));
    }
    color = sum / float(TAPS * TAPS);
}
)";

// Each outer tap lies between two texels, so that linear sampling weighs both.
constexpr std::string_view sweepSource = R"(
uniform sampler2D source;
uniform vec4 offsets;
uniform vec4 weights;
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = weights.x * texture(source, uv)
          + weights.y * (texture(source, uv - offsets.xy) + texture(source, uv + offsets.xy))
          + weights.z * (texture(source, uv - offsets.zw) + texture(source, uv + offsets.zw));
}
)";

std::string reduceSourceWith(int taps)
{
    return fmt::format("#define TAPS {}\n{}", taps, reduceSource);
}

}  // namespace

GaussianBlur::GaussianBlur(Format format)
    : reduceNear_("blur reduction", reduceSourceWith(2)),
      reduceFar_("blur reduction", reduceSourceWith(4)),
      sweep_("blur sweep", sweepSource),
      scratch_(format),
      result_(format)
{
}

const Texture& GaussianBlur::apply(const Texture& source, float sigma)
{
    const int factor = reduction(sigma);
    return applyReduced(factor > 1 ? reduce(source, factor) : source, sigma);
}

const Texture& GaussianBlur::applyReduced(const Texture& reduced, float sigma)
{
    const float reducedSigma = sigma / static_cast<float>(reduction(sigma));
    sweep(reduced, scratch_, {1, 0}, reducedSigma);
    sweep(scratch_.texture(), result_, {0, 1}, reducedSigma);
    return result();
}

int GaussianBlur::reduction(float sigma)
{
    return std::max(static_cast<int>(std::ceil(sigma / largestSweepSigma)), 1);
}

void GaussianBlur::releaseTargets()
{
    scratch_.release();
    result_.release();
}

const Texture& GaussianBlur::reduce(const Texture& source, int factor)
{
    const PixelSize size{(source.size().width + factor - 1) / factor, (source.size().height + factor - 1) / factor};
    result_.ensure(size).bind();
    const FullScreenPass& pass = factor <= largestNearFactor ? reduceNear_ : reduceFar_;
    pass.use();
    pass.setTexture("source", 0, source, Filter::linear);
    pass.set("footprint", Float2{1 / static_cast<float>(size.width), 1 / static_cast<float>(size.height)});
    pass.draw();
    return result_.texture();
}

void GaussianBlur::sweep(const Texture& source, RenderTarget& target, Float2 axis, float sigma)
{
    static constexpr float leastWeight = 1e-9F;
    const auto weight = [sigma](float texel) {
        return std::max(leastWeight, std::exp(-texel * texel / (2 * sigma * sigma)));
    };
    const float inner = weight(1) + weight(2);
    const float outer = weight(3) + weight(4);
    const float total = 1 + 2 * (inner + outer);
    const float innerOffset = 1 + weight(2) / inner;
    const float outerOffset = 3 + weight(4) / outer;
    const float stepX = axis[0] / static_cast<float>(source.size().width);
    const float stepY = axis[1] / static_cast<float>(source.size().height);

    target.ensure(source.size()).bind();
    sweep_.use();
    sweep_.setTexture("source", 0, source, Filter::linear);
    sweep_.set("offsets", Float4{stepX * innerOffset, stepY * innerOffset, stepX * outerOffset, stepY * outerOffset});
    sweep_.set("weights", Float4{1 / total, inner / total, outer / total, 0});
    sweep_.draw();
}

}  // namespace vxm::gl
