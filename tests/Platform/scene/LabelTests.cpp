#include "Platform/base/Files.h"
#include "Platform/media/FontFace.h"
#include "Platform/scene/LabelNode.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

constexpr double fontSize = 21;

double columns(double count)
{
    const FontFace& font = *FontFace::fallback();
    return count * font.glyphMetrics(font.glyph(U'M')).advance * fontSize;
}

TEST(LabelNode, IsAsWideAsItsAdvancesAndAlignsOnItsOrigin)
{
    LabelNode label(nullptr, "Hej e\u0301 ", fontSize);
    label.setPosition({100, 50});
    EXPECT_NEAR(label.frame().width, columns(6), 1e-9);
    EXPECT_NEAR(label.frame().midX(), 100, 1e-9);
    EXPECT_LT(label.frame().minY(), 50) << "the j hangs below the baseline";

    label.setAlignment(HorizontalAlignment::right, VerticalAlignment::top);
    EXPECT_NEAR(label.frame().maxX(), 100, 1e-9);
    EXPECT_NEAR(label.frame().maxY(), 50, 1e-9);
    label.setText("");
    EXPECT_EQ(label.frame(), (Rect{100, 50, 0, 0}));
}

TEST(LabelNode, WrapsBetweenWordsAndGrowsByWholeLines)
{
    const struct {
        const char* text;
        int lines;
        int widest;
    } cases[] = {{"ABCDE", 1, 5},       {"ABCDE   ", 1, 5}, {"AB CD EF", 2, 5},
                 {"ABCDEFGHIJK", 3, 5}, {"A\r\n\nB", 3, 1}, {"AB-CDEF", 2, 4}};
    LabelNode label(nullptr, "M", fontSize);
    label.setWrapWidth(columns(5));
    const double oneLine = label.frame().height;
    const double pitch = TextLayout::linePitch(*FontFace::fallback(), fontSize);
    for (const auto& [text, lines, widest] : cases) {
        label.setText(text);
        EXPECT_NEAR(label.frame().height, oneLine + (lines - 1) * pitch, 1e-9) << text;
        EXPECT_NEAR(label.layout().lineHeight, oneLine, 1e-9) << text;
        EXPECT_NEAR(label.frame().width, columns(widest), 1e-9) << text;
    }
}

TEST(LabelNode, TakesOnlyMissingGlyphsFromTheFallback)
{
    const auto font = FontFace::open(readFile(PIXEL_FONT_PATH));
    ASSERT_FALSE(font->covers(U'☂'));
    const LabelNode label(font, "A☂B", fontSize);
    const auto& glyphs = label.layout().glyphs;
    ASSERT_EQ(glyphs.size(), 3U);
    EXPECT_EQ(glyphs[1].face, FontFace::fallback().get());
    EXPECT_EQ(glyphs[2].face, font.get());
    EXPECT_NEAR(glyphs[2].position.x - glyphs[1].position.x, columns(1), 1e-9);
}

TEST(LabelNode, SpansColourTheirOwnCharactersUntilPlainTextIsSet)
{
    const Color green = Color::hex(0x00FF00);
    LabelNode label;
    label.setSpans({{"→", green}, {"", Color::black()}, {"B", Color::clear()}});
    const auto& glyphs = label.layout().glyphs;
    ASSERT_EQ(glyphs.size(), 2U);
    EXPECT_EQ(label.colorAt(glyphs[0].offset), green);
    EXPECT_EQ(label.colorAt(glyphs[1].offset), Color::clear());
    label.setText("→B");
    EXPECT_EQ(label.colorAt(0), label.fontColor());
}

}  // namespace
}  // namespace vxm
