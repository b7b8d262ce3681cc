#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/GaussianBlur.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vxm::gl {
namespace {

constexpr std::string_view copySource = R"(
uniform sampler2D source;
out vec4 color;

void main()
{
    color = texelFetch(source, ivec2(gl_FragCoord.xy), 0);
}
)";

class Blurring : public testing::Test {
protected:
    std::vector<std::uint8_t> read(const Texture& texture)
    {
        const Surface surface = copy.ensure(texture.size());
        surface.bind();
        copyPass.use();
        copyPass.setTexture("source", 0, texture, Filter::nearest);
        copyPass.draw();
        return surface.readPixels();
    }

    OffscreenContext context;
    FullScreenPass copyPass{"copy", copySource};
    RenderTarget copy;
};

/// Sharp edges and lone bright texels, which a blur that weighed the wrong texels would smear differently.
std::vector<std::uint8_t> pattern(PixelSize size)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const bool isBlock = x > size.width / 3 && x < size.width / 2 && y > size.height / 4;
            const bool isSpeck = (x * 7 + y * 13) % 29 == 0;
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(isBlock   ? 240
                                                                 : isSpeck ? 255
                                                                           : 10),
                                       static_cast<std::uint8_t>((x * 37 + y * 11) % 256),
                                       static_cast<std::uint8_t>(isSpeck ? 0 : 200), 255});
        }
    }
    return bytes;
}

/// Each texel the mean of the two by two block that it covers, rounded.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& bytes, PixelSize size)
{
    std::vector<std::uint8_t> result;
    const auto at = [&](int x, int y, int channel) { return bytes[(y * size.width + x) * 4 + channel]; };
    for (int y = 0; y < size.height; y += 2) {
        for (int x = 0; x < size.width; x += 2) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum =
                    at(x, y, channel) + at(x + 1, y, channel) + at(x, y + 1, channel) + at(x + 1, y + 1, channel);
                result.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return result;
}

TEST(GaussianBlurReduction, GrowsWithTheSigmaBeyondWhatOneSweepHolds)
{
    EXPECT_EQ(GaussianBlur::reduction(1), 1);
    EXPECT_EQ(GaussianBlur::reduction(1.75F), 1);
    EXPECT_EQ(GaussianBlur::reduction(3.5F), 2);
    EXPECT_EQ(GaussianBlur::reduction(8.75F), 5);
    EXPECT_EQ(GaussianBlur::reduction(24), 14);
}

// What the bloom relies on when it draws its bright pass at half size: at a reduction of two, blurring a picture and
// blurring the mean of each two by two of its texels give the same result.
TEST_F(Blurring, AtAReductionOfTwoASourceDrawnAtHalfSizeBlursAsTheFullOneWould)
{
    const PixelSize size{96, 64};
    const std::vector<std::uint8_t> full = pattern(size);
    const Texture source(size, Format::rgba8, full.data());
    const Texture reducedSource({size.width / 2, size.height / 2}, Format::rgba8, halved(full, size).data());

    GaussianBlur blur;
    GaussianBlur reducedBlur;
    const std::vector<std::uint8_t> expected = read(blur.apply(source, 3.5F));
    const std::vector<std::uint8_t> actual = read(reducedBlur.applyReduced(reducedSource, 3.5F));

    ASSERT_EQ(actual.size(), expected.size());
    int largest = 0;
    for (std::size_t index = 0; index < actual.size(); ++index)
        largest = std::max(largest, std::abs(actual[index] - expected[index]));
    EXPECT_LE(largest, 1);
}

}  // namespace
}  // namespace vxm::gl
