#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

namespace vxm::gl {
namespace {

constexpr std::string_view coordinates = R"(
uniform vec4 rect;
noperspective out vec2 place;

void coordinates()
{
    place = rect.xy + uv * rect.zw;
}
)";

constexpr std::string_view readAtPlace = R"(
uniform sampler2D source;
noperspective in vec2 place;
out vec4 color;

void main()
{
    color = texture(source, place);
}
)";

// Every pixel different, so that a read one pixel off shows.
void appendPixel(std::vector<std::uint8_t>& pixels, int x, int y)
{
    pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 13), static_cast<std::uint8_t>(y * 29), 7, 255});
}

TEST(FullScreenPass, ReadsAtTheCoordinatesThatItsVertexStageWorksOut)
{
    const OffscreenContext context;
    std::vector<std::uint8_t> sourcePixels;  // rows bottom up, as a texture holds them
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 19; ++x)
            appendPixel(sourcePixels, x, y);
    const Texture source({19, 11}, Format::rgba8, sourcePixels.data());

    // Pixels 5 to 12 across and 3 to 8 up of the source, one to one.
    const FullScreenPass pass("coordinates", readAtPlace, coordinates);
    RenderTarget target;
    const Surface surface = target.ensure({8, 6});
    surface.bind();
    pass.use();
    pass.setTexture("source", 0, source, Filter::nearest);
    pass.set("rect", Float4{5.0F / 19, 3.0F / 11, 8.0F / 19, 6.0F / 11});
    pass.draw();

    std::vector<std::uint8_t> expected;  // top row first
    for (int y = 8; y >= 3; --y)
        for (int x = 5; x < 13; ++x)
            appendPixel(expected, x, y);
    EXPECT_EQ(surface.readPixels(), expected);
}

}  // namespace
}  // namespace vxm::gl
