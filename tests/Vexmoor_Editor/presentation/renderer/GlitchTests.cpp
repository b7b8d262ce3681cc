#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GlitchRows.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"
#include "Vexmoor_Editor/shaders/ShaderSources.h"

#include <epoxy/gl.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>

namespace vxm {
namespace {

/// The hit glitch worked out whole in every pixel, as it is meant: the pictures of the shaders must not differ from it
/// by a bit. The pixel's place in the picture, which the glitch then moves, comes from the vertex stage, as the
/// shaders take it.
constexpr std::string_view referenceGlitch = R"(
uniform vec4 glitchSignal;
uniform vec4 glitchShape;
uniform vec2 glitchTears;
uniform sampler2D source;
uniform vec4 sourceRect;
uniform vec2 scanlines;
noperspective in vec2 uv;
noperspective in vec2 position;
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
    vec4 glitch = glitched(source, position, uv.y, sourceRect.z / glitchSignal.x);
#ifdef PRESENTED
    color = vec4(glitch.rgb * scanline(floor(gl_FragCoord.y), scanlines.x, scanlines.y), 1.0);
#else
    color = glitch;
#endif
}
)";

constexpr std::string_view referencePosition = R"(
uniform vec4 sourceRect;
noperspective out vec2 position;

void coordinates()
{
    position = sourceRect.xy + uv * sourceRect.zw;
}
)";

gl::FullScreenPass referencePass(bool isPresented)
{
    return {"ReferenceGlitch",
            fmt::format("{}{}{}{}", isPresented ? "#define PRESENTED\n" : "", shaderSource("Noise.glsl"),
                        shaderSource("Tube.glsl"), referenceGlitch),
            referencePosition};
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
    const gl::FullScreenPass presentation =
        makePass("GameplayPresentation.frag", "GLITCH", "GameplayPresentation.vert");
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
                pass.set("beamRows", toFloats(viewport.y, viewport.height));
                setGlitchUniforms(pass, uniforms);
            };
            draw(expected.ensure(wholePixels(drawable)), reference);
            reference.draw();
            rows.update(uniforms, sourceRect, scanlines, viewport);
            draw(actual.ensure(wholePixels(drawable)), presentation);
            rows.bind(presentation, 1);
            presentation.draw();
            EXPECT_TRUE(actual.surface().readPixels() == expected.surface().readPixels())
                << describe(glitch, drawable) << " divisor " << divisor;
        }
    }
}

/// Each row as the glitch's shader arithmetic works it out in a pass over a viewport.
constexpr std::string_view rowPass = R"(
uniform vec4 sourceRect;
uniform vec2 scanlines;
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = vec4(glitchRow(uv.y, sourceRect.z / glitchSignal.x), scanline(floor(gl_FragCoord.y), scanlines.x, scanlines.y));
}
)";

std::vector<gl::Float4> readRows(const gl::RenderTarget& target)
{
    std::vector<gl::Float4> rows(static_cast<std::size_t>(target.size().height));
    target.surface().bind();
    glReadPixels(0, 0, 1, target.size().height, GL_RGBA, GL_FLOAT, rows.data());
    return rows;
}

/// Draws a pass over the viewport into a column under the same rows, and returns the column's rows in the viewport.
class RowReader {
public:
    explicit RowReader(std::string_view main)
        : pass_("GlitchRowPass", fmt::format("{}{}{}", shaderSource("Glitch.glsl"), shaderSource("Tube.glsl"), main))
    {
    }

    std::vector<gl::Float4> read(const GameplayGlitchUniforms& uniforms, const gl::Float4& sourceRect,
                                 const gl::Float2& scanlines, const gl::PixelRect& viewport)
    {
        target_.ensure({1, viewport.y + viewport.height}).bind(viewport);
        pass_.use();
        pass_.set("sourceRect", sourceRect);
        pass_.set("scanlines", scanlines);
        setGlitchUniforms(pass_, uniforms);
        pass_.draw();
        std::vector<gl::Float4> rows = readRows(target_);
        rows.erase(rows.begin(), rows.begin() + viewport.y);
        return rows;
    }

private:
    gl::FullScreenPass pass_;
    gl::RenderTarget target_{gl::Format::rgba32f};
};

/// The values of the rows that are not the same to the bit.
int differingValues(const std::vector<gl::Float4>& actual, const std::vector<gl::Float4>& expected)
{
    int differing = actual.size() == expected.size() ? 0 : 1;
    for (std::size_t row = 0; row < std::min(actual.size(), expected.size()); ++row) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            if (std::bit_cast<std::uint32_t>(actual[row][channel]) !=
                std::bit_cast<std::uint32_t>(expected[row][channel]))
                ++differing;
        }
    }
    return differing;
}

struct RowCase {
    gl::PixelRect viewport;
    /// Drawable pixels to a gameplay pixel.
    int scale;

    Size content() const { return {static_cast<double>(viewport.width), static_cast<double>(viewport.height)}; }
    gl::Float2 scanlines() const { return {static_cast<float>(scale), scale > 1 ? 0.11F : 0}; }
    gl::Float4 sourceRect() const
    {
        const Size visible{content().width / scale, content().height / scale};
        return unitRect(Rect::at({8, 6}, visible), {visible.width + 16, visible.height + 12});
    }
};

// Viewports of the drawable's full height and under bars, of odd sizes, and with one to four drawable pixels to a
// gameplay pixel.
constexpr std::array rowCases{RowCase{{0, 0, 1920, 1080}, 1}, RowCase{{0, 7, 1920, 1080}, 2},
                              RowCase{{0, 3, 1921, 1081}, 1}, RowCase{{0, 11, 1283, 997}, 3},
                              RowCase{{0, 0, 1366, 768}, 2},  RowCase{{0, 120, 3840, 1920}, 4},
                              RowCase{{0, 1, 89, 53}, 1},     RowCase{{0, 2, 3, 3}, 3}};

TEST(Glitch, TheRowsWorkedOutAheadAreToTheBitWhatThePassWorksOut)
{
    const gl::OffscreenContext context;
    RowReader reader(rowPass);
    for (const RowCase& row : rowCases) {
        for (const Case& glitch : cases) {
            const GameplayGlitchUniforms uniforms = uniformsOf(glitch, row.content(), row.scale);
            const gl::Float4 sourceRect = row.sourceRect();
            EXPECT_EQ(differingValues(
                          GlitchRows::compute(uniforms, sourceRect[2] / uniforms.a[0], row.scanlines(), row.viewport),
                          reader.read(uniforms, sourceRect, row.scanlines(), row.viewport)),
                      0)
                << describe(glitch, row.content()) << " from row " << row.viewport.y << " scale " << row.scale;
        }
    }
}

// A row takes a tear when its coordinate lies within reach of the tear's centre. With the tears' edges on the
// coordinates that the rasterizer gives the rows, the rows worked out ahead must take the same tears to the last bit of
// the coordinate.
TEST(Glitch, TheRowsWorkedOutAheadTakeTheTearsThatThePassTakesAtTheTearsEdges)
{
    const gl::OffscreenContext context;
    RowReader coordinates(R"(
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = vec4(uv.y);
}
)");
    RowReader reader(rowPass);
    for (const RowCase& row : rowCases) {
        GameplayGlitchUniforms uniforms = uniformsOf(cases[0], row.content(), row.scale);
        const gl::Float4 sourceRect = row.sourceRect();
        const std::vector<gl::Float4> heights = coordinates.read(uniforms, sourceRect, row.scanlines(), row.viewport);
        const float reach = uniforms.b[3] * 0.5F;
        int differing = 0;
        for (std::size_t edge = 0; edge < heights.size(); edge += 7) {
            const float height = heights[edge][0];
            uniforms.tearCentres = {height + reach, height - reach, std::nextafter(height + reach, 2.0F)};
            uniforms.tearShifts = {1, -0.5F, 0.25F};
            differing += differingValues(
                GlitchRows::compute(uniforms, sourceRect[2] / uniforms.a[0], row.scanlines(), row.viewport),
                reader.read(uniforms, sourceRect, row.scanlines(), row.viewport));
        }
        EXPECT_EQ(differing, 0) << "from row " << row.viewport.y << " at " << row.viewport.height;
    }
}

TEST(Glitch, TheBoundedGlitchShowsWhatEveryPixelWouldWorkOut)
{
    const gl::OffscreenContext context;
    const gl::FullScreenPass reference = referencePass(false);
    const gl::FullScreenPass bounded = makePass("BoundedGlitch.frag", {}, "BoundedGlitch.vert");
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
