#include "Platform/graphics/Device.h"
#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vxm::gl {
namespace {

constexpr std::string_view brighten = R"(
uniform sampler2D source;
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = texture(source, uv) * 0.5 + vec4(0.25, 0.125, 0.0625, 0.5);
}
)";

// A frame's passes in miniature: pictures of many sizes, each drawn into a target of its own and handed over, then a
// pass that reads the last of them, and a finish now and then. The rasterizer's threads signal each handed-over pass
// while the next ones are set up, so a pass whose completion is freed before its last signaller has let go of it shows
// here, under the thread sanitizer, as a destroy of a locked mutex; elsewhere, as a corrupted heap.
TEST(Device, ChainsOfSmallPassesHandedOverOneAfterAnotherStayIntact)
{
    const OffscreenContext context;
    const FullScreenPass pass("brighten", brighten);
    std::array<RenderTarget, 8> pictures;
    RenderTarget content;
    const std::vector<std::uint8_t> seed(4 * 4 * 4, 200);
    const Texture first({4, 4}, Format::rgba8, seed.data());

    // Sizes from one tile to many, so that the threads finish the passes at different times.
    constexpr int frames = 300;
    for (int frame = 0; frame < frames; ++frame) {
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const int side = 8 << ((index + static_cast<std::size_t>(frame)) % 7);
            const Surface surface = pictures.at(index).ensure({side, side / 2 + 1});
            surface.bind();
            pass.use();
            pass.setTexture("source", 0, first, Filter::linear);
            pass.draw();
            flush();
        }
        const Surface surface = content.ensure({64, 64});
        surface.bind();
        pass.use();
        pass.setTexture("source", 0, pictures.back().texture(), Filter::linear);
        pass.draw();
        flush();
        if (frame % 4 == 3)
            finish();
    }

    // Two passes, each halving what it reads and adding a quarter of red.
    const std::vector<std::uint8_t> pixels = content.surface().readPixels();
    EXPECT_NEAR(pixels.at(0), 146, 2);
    EXPECT_EQ(takeError(), 0U);
}

}  // namespace
}  // namespace vxm::gl
