#include "Platform/scene/TextLayout.h"

#include "Platform/base/Text.h"
#include "Platform/media/FontFace.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vxm {
namespace {

/// Keeps a line that fits exactly from being wrapped by rounding.
constexpr double wrapTolerance = 1e-6;

/// A glyph that has no place yet.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    GlyphID id = missingGlyph;
    GlyphMetrics metrics;
    char32_t scalar = 0;
    std::size_t offset = 0;
};

using Line = std::span<const ShapedGlyph>;

ShapedGlyph shapeScalar(const FontFace& font, char32_t scalar, std::size_t offset)
{
    if (text::isControl(scalar) || text::isLineBreak(scalar))
        return {&font, missingGlyph, {}, scalar, offset};
    const FontFace* fallback = FontFace::fallback().get();
    const FontFace& face = !font.covers(scalar) && fallback && fallback->covers(scalar) ? *fallback : font;
    const GlyphID id = face.glyph(scalar);
    return {&face, id, face.glyphMetrics(id), scalar, offset};
}

std::vector<ShapedGlyph> shapeText(const FontFace& font, std::string_view string)
{
    std::vector<ShapedGlyph> shaped;
    for (const std::string_view character : text::characters(string)) {
        const auto offset = static_cast<std::size_t>(character.data() - string.data());
        const std::u32string scalars = text::scalars(text::composed(character));
        if (!scalars.empty() && text::isLineBreak(scalars.front())) {
            shaped.push_back(shapeScalar(font, U'\n', offset));
            continue;
        }
        for (const char32_t scalar : scalars)
            shaped.push_back(shapeScalar(font, scalar == U'\t' ? U' ' : scalar, offset));
    }
    return shaped;
}

/// How many glyphs go on the first line of a paragraph. Spaces at its end may hang over `width`, which is in ems.
std::size_t fittingCount(Line paragraph, double width)
{
    std::size_t lastBreak = 0;
    double pen = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        const ShapedGlyph& glyph = paragraph[index];
        pen += glyph.metrics.advance;
        if (glyph.scalar != U' ' && pen > width + wrapTolerance && index > 0)
            return lastBreak > 0 ? lastBreak : index;
        if (glyph.scalar == U' ' || glyph.scalar == U'-')
            lastBreak = index + 1;
    }
    return paragraph.size();
}

Line withoutTrailingSpaces(Line line)
{
    while (!line.empty() && line.back().scalar == U' ')
        line = line.first(line.size() - 1);
    return line;
}

void wrap(Line paragraph, double width, std::vector<Line>& lines)
{
    do {
        const std::size_t count = fittingCount(paragraph, width);
        lines.push_back(withoutTrailingSpaces(paragraph.first(count)));
        paragraph = paragraph.subspan(count);
    } while (!paragraph.empty());
}

std::vector<Line> breakLines(Line rest, double wrapWidth)
{
    std::vector<Line> lines;
    while (true) {
        const auto end = std::ranges::find(rest, U'\n', &ShapedGlyph::scalar);
        const Line paragraph(rest.begin(), end);
        if (wrapWidth > 0)
            wrap(paragraph, wrapWidth, lines);
        else
            lines.push_back(paragraph);
        if (end == rest.end())
            return lines;
        rest = Line(end + 1, rest.end());
    }
}

double advanceOf(Line line)
{
    double total = 0;
    for (const ShapedGlyph& glyph : line)
        total += glyph.metrics.advance;
    return total;
}

double startOf(double width, HorizontalAlignment alignment)
{
    if (alignment == HorizontalAlignment::left)
        return 0;
    return alignment == HorizontalAlignment::center ? -width / 2 : -width;
}

/// The lowest and highest ink, in ems.
std::pair<double, double> inkRange(Line line)
{
    std::optional<std::pair<double, double>> range;
    for (const ShapedGlyph& glyph : line) {
        if (!glyph.metrics.hasInk())
            continue;
        const auto [low, high] = range.value_or(std::pair(glyph.metrics.minY, glyph.metrics.maxY));
        range = {std::min(low, glyph.metrics.minY), std::max(high, glyph.metrics.maxY)};
    }
    return range.value_or(std::pair(0.0, 0.0));
}

}  // namespace

TextLayout TextLayout::make(const FontFace& font, double fontSize, std::string_view text, HorizontalAlignment alignment,
                            double wrapWidth)
{
    if (text.empty() || !(fontSize > 0))
        return {};
    const std::vector<ShapedGlyph> shaped = shapeText(font, text);
    const std::vector<Line> lines = breakLines(shaped, wrapWidth / fontSize);
    const double pitch = linePitch(font, fontSize);

    TextLayout layout;
    double widest = 0;
    for (const Line line : lines) {
        const double width = advanceOf(line) * fontSize;
        Point pen{startOf(width, alignment), -layout.lineCount * pitch};
        for (const ShapedGlyph& glyph : line) {
            if (glyph.metrics.hasInk())
                layout.glyphs.push_back({glyph.face, glyph.id, pen, glyph.offset});
            pen.x += glyph.metrics.advance * fontSize;
        }
        widest = std::max(widest, width);
        ++layout.lineCount;
    }

    const bool isBlock = wrapWidth > 0 || lines.size() > 1;
    const auto [low, high] = isBlock ? std::pair(-font.metrics().descent, font.metrics().ascent) : inkRange(shaped);
    const double bottom = low * fontSize - (layout.lineCount - 1) * pitch;
    layout.bounds = {startOf(widest, alignment), bottom, widest, high * fontSize - bottom};
    layout.lineHeight = (high - low) * fontSize;
    return layout;
}

double TextLayout::linePitch(const FontFace& font, double fontSize)
{
    const FontMetrics& metrics = font.metrics();
    return std::ceil(metrics.ascent * fontSize) + std::ceil(metrics.descent * fontSize) +
           std::ceil(metrics.lineGap * fontSize);
}

}  // namespace vxm
