#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/GaussianBlur.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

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

int largestDifference(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    int largest = 0;
    for (std::size_t index = 0; index < std::min(actual.size(), expected.size()); ++index)
        largest = std::max(largest, std::abs(actual[index] - expected[index]));
    return largest;
}

/// Nine texels a side on each axis, weighed by the Gaussian and clamped to the edge, in floating point; the rows from
/// the top, as they are read back.
std::vector<std::uint8_t> blurredOnTheCpu(const std::vector<std::uint8_t>& bytes, PixelSize size, float sigma)
{
    std::array<double, 9> weights{};
    for (int offset = -4; offset <= 4; ++offset)
        weights[offset + 4] = std::exp(-offset * offset / (2.0 * sigma * sigma));
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<std::uint8_t> result;
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                double sum = 0;
                for (int dy = -4; dy <= 4; ++dy) {
                    for (int dx = -4; dx <= 4; ++dx) {
                        const int atX = std::clamp(x + dx, 0, size.width - 1);
                        const int atY = std::clamp(y + dy, 0, size.height - 1);
                        sum += weights[dx + 4] * weights[dy + 4] * bytes[(atY * size.width + atX) * 4 + channel];
                    }
                }
                result.push_back(static_cast<std::uint8_t>(std::lround(sum / (total * total))));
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

    EXPECT_LE(largestDifference(actual, expected), 1);
}

// The sweeps' linear taps weigh each texel as the Gaussian does, on pictures small enough that most taps clamp to the
// edge and with sigmas that reduce their source first.
TEST_F(Blurring, SweepsWeighTheTexelsAsTheGaussianDoes)
{
    struct Case {
        PixelSize size;
        float sigma;
    };
    for (const auto [size, sigma] : {Case{{3, 2}, 1.2F}, Case{{7, 5}, 1.8F}, Case{{33, 17}, 0.8F}, Case{{41, 23}, 1.5F},
                                     Case{{96, 64}, 3.5F}, Case{{89, 53}, 5.2F}}) {
        SCOPED_TRACE(fmt::format("{}x{}, sigma {}", size.width, size.height, sigma));
        const std::vector<std::uint8_t> bytes = pattern(size);
        const Texture source(size, Format::rgba8, bytes.data());
        const float reducedSigma = sigma / static_cast<float>(GaussianBlur::reduction(sigma));

        GaussianBlur blur;
        EXPECT_LE(largestDifference(read(blur.applyReduced(source, sigma)), blurredOnTheCpu(bytes, size, reducedSigma)),
                  1);
    }
}

// Side by side in one sheet, each picture blurs as it would alone: no sweep reads a neighbour's texels, none draws over
// them, and a region that a frame leaves alone keeps its result.
TEST_F(Blurring, PicturesBlurredSideBySideBlurAsEachWouldAlone)
{
    struct Picture {
        PixelSize size;
        float sigma;
        std::uint8_t shade;
    };
    // Flat pictures of very different shades, so that a texel read or drawn across an edge shows.
    const std::array pictures{Picture{{40, 24}, 1.5F, 250}, Picture{{7, 30}, 5.4F, 5}, Picture{{33, 9}, 1.8F, 120}};
    std::vector<Texture> sources;
    std::vector<PixelSize> sizes;
    for (const Picture& picture : pictures) {
        std::vector<std::uint8_t> bytes = pattern(picture.size);
        for (std::size_t index = 0; index < bytes.size(); index += 4)
            bytes[index] = picture.shade;
        sources.emplace_back(picture.size, Format::rgba8, bytes.data());
        sizes.push_back(GaussianBlur::reducedSize(picture.size, picture.sigma));
    }
    BlurSheet sheet;
    const auto blurInSheet = [&](std::size_t index) {
        const auto [size, sigma, shade] = pictures[index];
        const bool isReduced = GaussianBlur::reduction(sigma) > 1;
        if (isReduced) {
            sheet.target(0).bind(sheet.region(index));
            sheet.drawReduction(sources[index], sigma);
        }
        sheet.target(1).bind(sheet.region(index));
        sheet.drawSweep(isReduced ? sheet.picture(0, index) : TextureRegion::whole(sources[index]), {1, 0}, sigma);
        sheet.target(0).bind(sheet.region(index));
        sheet.drawSweep(sheet.picture(1, index), {0, 1}, sigma);
    };
    const auto inSheet = [&](std::size_t index) {
        const PixelRect region = sheet.region(index);
        const std::vector<std::uint8_t> whole = sheet.target(0).readPixels();
        const PixelSize wholeSize = sheet.target(0).size;
        std::vector<std::uint8_t> bytes;
        for (int row = wholeSize.height - region.y - region.height; row < wholeSize.height - region.y; ++row) {
            const auto start = whole.begin() + (row * wholeSize.width + region.x) * 4;
            bytes.insert(bytes.end(), start, start + region.width * 4);
        }
        return bytes;
    };

    EXPECT_TRUE(sheet.arrange(sizes));
    for (std::size_t index = 0; index < pictures.size(); ++index)
        blurInSheet(index);
    std::vector<std::vector<std::uint8_t>> alone;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        SCOPED_TRACE(index);
        GaussianBlur blur;
        alone.push_back(read(blur.apply(sources[index], pictures[index].sigma)));
        EXPECT_LE(largestDifference(inSheet(index), alone.back()), 1);
    }

    EXPECT_FALSE(sheet.arrange(sizes));
    blurInSheet(0);
    EXPECT_LE(largestDifference(inSheet(1), alone[1]), 1) << "kept beside a blur drawn again";
    EXPECT_LE(largestDifference(inSheet(2), alone[2]), 1) << "kept beside a blur drawn again";
    sizes[0].width += 1;
    EXPECT_TRUE(sheet.arrange(sizes));
}

}  // namespace
}  // namespace vxm::gl
