#include "Platform/graphics/OffscreenContext.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GlitchRows.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"
#include "Vexmoor_Editor/shaders/ShaderSources.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vxm {
namespace {

/// The hit glitch worked out whole in every pixel, as it is meant: the pictures of the shaders must not differ from it
/// by a bit.
constexpr std::string_view referenceGlitch = R"(
uniform vec4 glitchSignal;
uniform vec4 glitchShape;
uniform vec2 glitchTears;
uniform sampler2D source;
uniform vec4 sourceRect;
uniform vec2 scanlines;
noperspective in vec2 uv;
out vec4 color;

vec4 glitched(sampler2D picture, vec2 position, float height, float pixel)
{
    float frame = glitchSignal.z;
    float intensity = glitchSignal.w;
    float line = floor(height * glitchSignal.y / glitchShape.x);

    float tear = 0.0;
    for (float i = 0.0; i < glitchTears.y; ++i) {
        float inside = step(abs(height - noise(frame, i)), glitchShape.w * 0.5);
        tear = mix(tear, signedNoise(frame, i + 64.0), inside);
    }

    float point = pixel * glitchShape.x * intensity;
    position.x += point * (signedNoise(line, frame) * glitchShape.y + tear * glitchTears.x);
    vec2 split = vec2(point * glitchShape.z, 0.0);
    vec4 color = texture(picture, position);
    color.r = texture(picture, position + split).r;
    color.b = texture(picture, position - split).b;
    color.rgb += intensity * abs(tear) * (color.rgb * 0.35 + 0.04);
    return color;
}

void main()
{
    vec4 glitch = glitched(source, sourceRect.xy + uv * sourceRect.zw, uv.y, sourceRect.z / glitchSignal.x);
#ifdef PRESENTED
    color = vec4(glitch.rgb * scanline(scanlines.x, scanlines.y), 1.0);
#else
    color = glitch;
#endif
}
)";

gl::FullScreenPass referencePass(bool isPresented)
{
    return {"ReferenceGlitch", fmt::format("{}{}{}{}", isPresented ? "#define PRESENTED\n" : "",
                                           shaderSource("Noise.glsl"), shaderSource("Tube.glsl"), referenceGlitch)};
}

/// Fine detail in every channel, so that each displaced or split read shows.
gl::Texture noisePicture(PixelSize size)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) * size.height * 4);
    std::uint32_t state = 7;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        state = state * 1664525U + 1013904223U;
        pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(state >> 24);
    }
    return {size, gl::Format::rgba8, pixels.data()};
}

struct Case {
    /// Frames of the glitch's own clock.
    double frame;
    double intensity;
};

constexpr std::array cases{Case{0, 1},      Case{1, 0.37},  Case{7, 1},
                           Case{100, 0.81}, Case{12345, 1}, Case{16'777'215, 0.05}};

std::string describe(const Case& glitch, Size size)
{
    return fmt::format("frame {} intensity {} at {}x{}", glitch.frame, glitch.intensity, size.width, size.height);
}

GameplayGlitchUniforms uniformsOf(const Case& glitch, Size size, double scale)
{
    return GamePostProcess::glitchParameters(size, (glitch.frame + 0.5) / 24, glitch.intensity, scale);
}

TEST(Glitch, ThePresentationWorksTheRowsOutOnceAndShowsWhatEveryPixelWouldWorkOut)
{
    const gl::OffscreenContext context;
    const gl::FullScreenPass reference = referencePass(true);
    const gl::FullScreenPass presentation = makePass("GameplayPresentation.frag", "GLITCH");
    GlitchRows rows;
    gl::RenderTarget expected;
    gl::RenderTarget actual;

    // One gameplay pixel to a graded one, or fewer; without bars, with bars at the sides or all round, and at one
    // drawable pixel to a gameplay pixel, where there are no scanlines.
    for (const auto& [drawable, divisor] : {std::pair{Size{1920, 1080}, 1},
                                            {Size{1920, 1080}, 3},
                                            {Size{602, 600}, 1},
                                            {Size{1366, 768}, 2},
                                            {Size{1924, 1084}, 1},
                                            {Size{480, 270}, 1}}) {
        const GameplayPixelGrid grid(drawable);
        const gl::PixelRect viewport{static_cast<int>(grid.letterboxOffset.x), static_cast<int>(grid.letterboxOffset.y),
                                     static_cast<int>(grid.contentSize.width),
                                     static_cast<int>(grid.contentSize.height)};
        // The graded picture has a margin round what is shown.
        const Size visible{grid.contentSize.width / divisor, grid.contentSize.height / divisor};
        const Size graded{visible.width + 16, visible.height + 12};
        const gl::Texture picture = noisePicture(wholePixels(graded));
        const gl::Float4 sourceRect = unitRect(Rect::at({8, 6}, visible), graded);
        const gl::Float2 scanlines{static_cast<float>(grid.scale), grid.scale > 1 ? 0.11F : 0};

        for (const Case& glitch : cases) {
            const GameplayGlitchUniforms uniforms = uniformsOf(glitch, grid.contentSize, grid.scale);
            const auto draw = [&](const gl::Surface& target, const gl::FullScreenPass& pass) {
                target.clear();
                target.bind(viewport);
                pass.use();
                pass.setTexture("source", 0, picture, gl::Filter::nearest);
                pass.set("sourceRect", sourceRect);
                pass.set("scanlines", scanlines);
                setGlitchUniforms(pass, uniforms);
            };
            draw(expected.ensure(wholePixels(drawable)), reference);
            reference.draw();
            rows.draw(uniforms, sourceRect, scanlines, viewport);
            draw(actual.ensure(wholePixels(drawable)), presentation);
            rows.bind(presentation, 1);
            presentation.draw();
            EXPECT_TRUE(actual.surface().readPixels() == expected.surface().readPixels())
                << describe(glitch, drawable) << " divisor " << divisor;
        }
    }
}

TEST(Glitch, TheBoundedGlitchShowsWhatEveryPixelWouldWorkOut)
{
    const gl::OffscreenContext context;
    const gl::FullScreenPass reference = referencePass(false);
    const gl::FullScreenPass bounded = makePass("BoundedGlitch.frag");
    const PixelSize pictureSize{400, 300};
    const gl::Texture picture = noisePicture(pictureSize);
    gl::RenderTarget expected;
    gl::RenderTarget actual;

    for (const auto& [region, scale] :
         {std::pair{Rect{41, 20, 79, 60}, 2.0}, {Rect{0, 0, 400, 300}, 1.0}, {Rect{13, 200, 333, 77}, 3.0}}) {
        const PixelSize size = wholePixels(region.size());
        for (const Case& glitch : cases) {
            for (const auto& [target, pass] : {std::pair{&expected, &reference}, {&actual, &bounded}}) {
                target->ensure(size).bind();
                pass->use();
                pass->setTexture("source", 0, picture, gl::Filter::nearest);
                pass->set("sourceRect", unitRect(region, pictureSize.toSize()));
                setGlitchUniforms(*pass, uniformsOf(glitch, region.size(), scale));
                pass->draw();
            }
            EXPECT_TRUE(actual.surface().readPixels() == expected.surface().readPixels())
                << describe(glitch, region.size());
        }
    }
}

}  // namespace
}  // namespace vxm
