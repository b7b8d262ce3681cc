#include "Platform/media/Png.h"

#include <gtest/gtest.h>
#include <png.h>

namespace vxm {
namespace {

using Octets = std::vector<std::uint8_t>;

/// A picture of two pixels side by side, as a PNG stores them.
struct StoredPng {
    const char* name;
    int colorType;
    int depth;
    Octets row;
    std::array<Pixel, 2> expected;
    bool hasTransparency = false;
};

Bytes write(const StoredPng& stored, int interlace)
{
    Octets file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp png, png_bytep bytes, std::size_t count) {
        std::copy_n(bytes, count, std::back_inserter(*static_cast<Octets*>(png_get_io_ptr(png))));
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_IHDR(png, info, 2, 1, stored.depth, stored.colorType, interlace, 0, 0);
    png_set_gAMA(png, info, 1.0);

    const png_color palette[] = {{200, 100, 50}, {1, 2, 3}};
    const png_byte paletteAlpha[] = {128};
    const png_color_16 black{};
    if (stored.colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette, 2);
    if (stored.hasTransparency)
        png_set_tRNS(png, info, paletteAlpha, 1, &black);

    png_write_info(png, info);
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass)
        png_write_row(png, stored.row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return Bytes(file);
}

TEST(Png, DecodesEveryColourTypeToPremultipliedPixelsWithoutGamma)
{
    const StoredPng cases[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, {0x80}, {{{255, 255, 255, 255}, {0, 0, 0, 255}}}},
        {"grey key", PNG_COLOR_TYPE_GRAY, 8, {90, 0}, {{{90, 90, 90, 255}, {}}}, true},
        {"grey alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 128, 9, 0}, {{{100, 100, 100, 128}, {}}}},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, {0x01}, {{{100, 50, 25, 128}, {1, 2, 3, 255}}}, true},
        {"colour key", PNG_COLOR_TYPE_RGB, 8, {4, 5, 6, 0, 0, 0}, {{{4, 5, 6, 255}, {}}}, true},
        {"colour alpha 16",
         PNG_COLOR_TYPE_RGBA,
         16,
         {200, 200, 0, 0, 50, 50, 128, 128, 7, 7, 8, 8, 9, 9, 255, 255},
         {{{100, 0, 25, 128}, {7, 8, 9, 255}}}},
    };
    for (const StoredPng& stored : cases) {
        for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
            const auto image = decodePng(write(stored, interlace));
            ASSERT_TRUE(image) << stored.name;
            EXPECT_TRUE(std::ranges::equal(image->pixels(), stored.expected)) << stored.name;
        }
    }
}

TEST(Png, EveryPremultipliedValueSurvivesEncoding)
{
    Image image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int red = 0; red < 256; ++red)
            image.at(red, alpha) = Pixel::fromStraight(red, 255 - red, 255, alpha);
    }
    EXPECT_TRUE(decodePng(encodePng(image)) == image);
}

TEST(Png, RefusesFilesCutShortAndSidesOverTheLimit)
{
    const Bytes whole = encodePng(Image(9, 9, {1, 2, 3, 255}));
    constexpr std::size_t bytesAfterThePixels = 20;
    for (std::size_t size = 0; size < whole.size() - bytesAfterThePixels; ++size) {
        const auto image = decodePng(Bytes(whole.span().first(size)));
        EXPECT_TRUE(!image && image.error() == PngFailure::damaged) << size;
    }

    EXPECT_TRUE(decodePng(encodePng(Image(maximumDecodedImageSide, 1))));
    EXPECT_EQ(decodePng(encodePng(Image(1, maximumDecodedImageSide + 1))).error(), PngFailure::tooLarge);
}

TEST(Image, PastingAndFillingClipAtTheEdges)
{
    constexpr Pixel red{255, 0, 0, 255};
    constexpr Pixel blue{0, 0, 255, 255};
    Image image(3, 2);
    image.paste(Image(2, 2, red), -1, -1);
    image.fill(2, 1, 5, 5, blue);
    image.paste(Image(2, 2, red), 7, 0);

    EXPECT_TRUE(std::ranges::equal(image.pixels(), std::vector<Pixel>{red, {}, {}, {}, {}, blue}));
    EXPECT_TRUE(std::ranges::equal(image.cropped(1, 1, 2, 1).pixels(), std::vector<Pixel>{{}, blue}));
}

}  // namespace
}  // namespace vxm
