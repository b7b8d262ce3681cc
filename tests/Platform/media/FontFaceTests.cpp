#include "Platform/media/FontFace.h"

#include <gtest/gtest.h>

#include <random>

namespace vxm {
namespace {

TEST(FontFace, MeasuresAndDrawsGlyphsUnhinted)
{
    const auto& face = FontFace::fallback();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->postScriptName(), "DejaVuSansMono");
    EXPECT_TRUE(face->hasTrueTypeOutlines());
    EXPECT_TRUE(face->covers(U'☃'));
    EXPECT_FALSE(face->covers(U'漢'));
    EXPECT_NEAR(face->metrics().ascent, 0.93, 0.01);
    EXPECT_NEAR(face->metrics().descent, 0.24, 0.01);

    const GlyphID letter = face->glyph(U'L');
    const GlyphMetrics metrics = face->glyphMetrics(letter);
    EXPECT_EQ(metrics.advance, 1233.0 / 2048);

    const GlyphBitmap bitmap = face->rasterize(letter, 100.5);
    EXPECT_EQ(bitmap.top, std::ceil(metrics.maxY * 100.5));
    EXPECT_EQ(bitmap.left, std::floor(metrics.minX * 100.5));
    const auto inkAtRightEnd = [&](int row) { return bitmap.coverage.at(row * bitmap.width + bitmap.width - 2); };
    EXPECT_EQ(inkAtRightEnd(1), 0);
    EXPECT_EQ(inkAtRightEnd(bitmap.height - 2), 255);

    EXPECT_TRUE(face->rasterize(face->glyph(U' '), 16).coverage.empty());
    EXPECT_TRUE(face->rasterize(letter, 1e9).coverage.empty());
}

TEST(FontFace, DamagedFilesAreRefusedOrStillSafeToUse)
{
    EXPECT_FALSE(FontFace::open(Bytes()));

    const Bytes& whole = FontFace::fallback()->bytes();
    EXPECT_FALSE(FontFace::open(Bytes(whole.span().first(2000))));

    std::mt19937 random(1);
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::vector damaged(whole.data(), whole.data() + whole.size());
        for (int count = 0; count < 2000; ++count)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        if (const auto face = FontFace::open(Bytes(damaged))) {
            for (char32_t character = U' '; character <= U'~'; ++character) {
                const GlyphBitmap bitmap = face->rasterize(face->glyph(character), 16);
                EXPECT_EQ(std::ssize(bitmap.coverage), bitmap.width * bitmap.height);
            }
        }
    }
}

}  // namespace
}  // namespace vxm
