#include "Platform/graphics/GaussianBlur.h"

#include "Platform/graphics/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vxm::gl {
namespace {

/// The widest blur that the nine texels of a sweep can hold.
constexpr float largestSweepSigma = 1.8F;

/// Two linear taps a side average a block of up to this many texels exactly.
constexpr int largestNearFactor = 4;

constexpr std::string_view reduceSource = R"(
uniform sampler2D source;
noperspective in vec2 taps[TAPS * TAPS];
out vec4 color;

void main()
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS * TAPS; ++i)
        sum += texture(source, taps[i]);
    color = sum / float(TAPS * TAPS);
}
)";

constexpr std::string_view reduceCoordinates = R"(
uniform vec2 footprint;
noperspective out vec2 taps[TAPS * TAPS];

void coordinates()
{
    for (int y = 0; y < TAPS; ++y) {
        for (int x = 0; x < TAPS; ++x)
            taps[y * TAPS + x] = uv + footprint * ((vec2(x, y) + 0.5) / float(TAPS) - 0.5);
    }
}
)";

// Nine taps, each read at a texel's centre without filtering: a software rasterizer spends so much more on a filtered
// read that nine plain reads cost less than five filtered ones that each weigh two texels. Every tap is kept
// inside the source's region as clamping to the edge keeps it inside a texture of its own.
constexpr std::string_view sweepSource = R"(
uniform sampler2D source;
uniform vec4 clampRect;
uniform vec4 weights;      // of the centre, and of the texels 1, 2 and 3 away
uniform float outerWeight; // of the texels 4 away
noperspective in vec2 taps[9];
out vec4 color;

vec4 tap(int i)
{
    return texture(source, clamp(taps[i], clampRect.xy, clampRect.zw));
}

void main()
{
    color = weights.x * tap(4) + weights.y * (tap(3) + tap(5)) + weights.z * (tap(2) + tap(6)) +
            weights.w * (tap(1) + tap(7)) + outerWeight * (tap(0) + tap(8));
}
)";

constexpr std::string_view sweepCoordinates = R"(
uniform vec4 sourceRect;
uniform vec2 step; // one texel along the sweep
noperspective out vec2 taps[9];

void coordinates()
{
    vec2 position = sourceRect.xy + uv * sourceRect.zw;
    for (int i = 0; i < 9; ++i)
        taps[i] = position + step * float(i - 4);
}
)";

std::string withTaps(int taps, std::string_view source)
{
    return fmt::format("#define TAPS {}\n{}", taps, source);
}

FullScreenPass reductionPass(int taps)
{
    return {"blur reduction", withTaps(taps, reduceSource), withTaps(taps, reduceCoordinates)};
}

}  // namespace

Float4 TextureRegion::unitRect() const
{
    const auto [width, height] = texture.size().toSize();
    return {static_cast<float>(pixels.x / width), static_cast<float>(pixels.y / height),
            static_cast<float>(pixels.width / width), static_cast<float>(pixels.height / height)};
}

Float4 TextureRegion::clampRect() const
{
    const auto [width, height] = texture.size().toSize();
    return {static_cast<float>((pixels.x + 0.5) / width), static_cast<float>((pixels.y + 0.5) / height),
            static_cast<float>((pixels.x + pixels.width - 0.5) / width),
            static_cast<float>((pixels.y + pixels.height - 0.5) / height)};
}

BlurSheet::BlurSheet(Format format)
    : reduceNear_(reductionPass(2)),
      reduceFar_(reductionPass(4)),
      sweep_("blur sweep", sweepSource, sweepCoordinates),
      targets_{RenderTarget(format), RenderTarget(format)}
{
}

bool BlurSheet::arrange(std::span<const PixelSize> sizes)
{
    std::vector<PixelRect> regions;
    PixelSize whole{0, 0};
    for (const PixelSize size : sizes) {
        regions.push_back({whole.width, 0, size.width, size.height});
        whole = {whole.width + size.width, std::max(whole.height, size.height)};
    }
    const bool isSame = regions == regions_ && targets_[0].isAllocated() && targets_[0].size() == whole;
    regions_ = std::move(regions);
    for (RenderTarget& target : targets_)
        target.ensure(whole);
    return !isSame;
}

void BlurSheet::drawReduction(const Texture& source, float sigma) const
{
    const PixelSize size = GaussianBlur::reducedSize(source.size(), sigma);
    const FullScreenPass& pass = GaussianBlur::reduction(sigma) <= largestNearFactor ? reduceNear_ : reduceFar_;
    pass.use();
    pass.setTexture("source", 0, source, Filter::linear);
    pass.set("footprint", Float2{1 / static_cast<float>(size.width), 1 / static_cast<float>(size.height)});
    pass.draw();
}

void BlurSheet::drawSweep(const TextureRegion& source, Float2 axis, float sigma) const
{
    static constexpr float leastWeight = 1e-9F;
    const float reducedSigma = sigma / static_cast<float>(GaussianBlur::reduction(sigma));
    const auto weight = [reducedSigma](float texel) {
        return std::max(leastWeight, std::exp(-texel * texel / (2 * reducedSigma * reducedSigma)));
    };
    const float total = 1 + 2 * (weight(1) + weight(2) + weight(3) + weight(4));

    sweep_.use();
    sweep_.setTexture("source", 0, source.texture, Filter::nearest);
    sweep_.set("sourceRect", source.unitRect());
    sweep_.set("clampRect", source.clampRect());
    sweep_.set("step", Float2{axis[0] / static_cast<float>(source.texture.size().width),
                              axis[1] / static_cast<float>(source.texture.size().height)});
    sweep_.set("weights", Float4{1 / total, weight(1) / total, weight(2) / total, weight(3) / total});
    sweep_.set("outerWeight", weight(4) / total);
    sweep_.draw();
}

void BlurSheet::releaseTargets()
{
    for (RenderTarget& target : targets_)
        target.release();
    regions_.clear();
}

const Texture& GaussianBlur::apply(const Texture& source, float sigma)
{
    if (reduction(sigma) == 1)
        return applyReduced(source, sigma);
    const PixelSize size = reducedSize(source.size(), sigma);
    sheet_.arrange({&size, 1});
    sheet_.target(0).bind();
    sheet_.drawReduction(source, sigma);
    flush();
    return sweep(sheet_.picture(0, 0), sigma);
}

const Texture& GaussianBlur::applyReduced(const Texture& reduced, float sigma)
{
    const PixelSize size = reduced.size();
    sheet_.arrange({&size, 1});
    return sweep(TextureRegion::whole(reduced), sigma);
}

int GaussianBlur::reduction(float sigma)
{
    return std::max(static_cast<int>(std::ceil(sigma / largestSweepSigma)), 1);
}

PixelSize GaussianBlur::reducedSize(PixelSize size, float sigma)
{
    const int factor = reduction(sigma);
    return {(size.width + factor - 1) / factor, (size.height + factor - 1) / factor};
}

// Each step is handed to the device as soon as it is drawn: the next one reads it, and a software rasterizer would
// otherwise start it only once that one's target is bound.
const Texture& GaussianBlur::sweep(const TextureRegion& reduced, float sigma)
{
    sheet_.target(1).bind();
    sheet_.drawSweep(reduced, {1, 0}, sigma);
    flush();
    sheet_.target(0).bind();
    sheet_.drawSweep(sheet_.picture(1, 0), {0, 1}, sigma);
    flush();
    return result();
}

}  // namespace vxm::gl
