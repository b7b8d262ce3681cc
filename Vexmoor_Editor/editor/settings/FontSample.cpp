#include "Vexmoor_Editor/editor/settings/FontSample.h"

#include "Platform/base/Text.h"
#include "Platform/media/FontFace.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

/// Stops a damaged font from asking for an image of any size.
constexpr int largestSide = 4096;

double lineWidth(const FontFace& face, const std::u32string& line, int pixelSize)
{
    double width = 0;
    for (const char32_t scalar : line)
        width += face.glyphMetrics(face.glyph(scalar)).advance * pixelSize;
    return width;
}

}  // namespace

QImage fontSample(const Bytes& font, const std::vector<std::string>& lines, int pixelSize, QColor color)
{
    const auto face = FontFace::open(font);
    if (!face || lines.empty())
        return {};
    std::vector<std::u32string> scalars;
    double widest = 0;
    for (const std::string& line : lines) {
        scalars.push_back(text::scalars(line));
        widest = std::max(widest, lineWidth(*face, scalars.back(), pixelSize));
    }
    const FontMetrics& metrics = face->metrics();
    const int lineHeight = std::max(1, static_cast<int>(std::ceil(metrics.lineHeight() * pixelSize)));
    // Half an em of room on every side, so that no glyph touches a frame drawn around the sample.
    const int margin = pixelSize / 2;
    const int width = std::clamp(static_cast<int>(std::ceil(widest)) + 2 * margin, 1, largestSide);
    const int height = std::clamp((lineHeight * static_cast<int>(lines.size())) + 2 * margin, 1, largestSide);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (std::size_t index = 0; index < scalars.size(); ++index) {
        const int baseline =
            margin + static_cast<int>(index) * lineHeight + static_cast<int>(std::round(metrics.ascent * pixelSize));
        double pen = margin;
        for (const char32_t scalar : scalars[index]) {
            const GlyphID glyph = face->glyph(scalar);
            const double origin = std::floor(pen);
            const GlyphBitmap bitmap = face->rasterize(glyph, pixelSize, pen - origin);
            for (int row = 0; row < bitmap.height; ++row) {
                const int y = baseline - bitmap.top + row;
                if (y < 0 || y >= height)
                    continue;
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int column = 0; column < bitmap.width; ++column) {
                    const int x = static_cast<int>(origin) + bitmap.left + column;
                    const int coverage =
                        bitmap.coverage[(static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width)) +
                                        static_cast<std::size_t>(column)];
                    if (x < 0 || x >= width || coverage == 0)
                        continue;
                    const int alpha = std::max(qAlpha(line[x]), coverage * color.alpha() / 255);
                    line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
                }
            }
            pen += face->glyphMetrics(glyph).advance * pixelSize;
        }
    }
    return image;
}

}  // namespace vxm
