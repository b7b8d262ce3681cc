#pragma once

#include "Platform/base/Bytes.h"

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace vxm {

/// Lines of text drawn in a font file, unhinted, with an em of `pixelSize` pixels, in `color` on transparency, with
/// half an em of transparency around them.
/// Null when the bytes are not a font. A character that the font lacks shows its missing glyph.
QImage fontSample(const Bytes& font, const std::vector<std::string>& lines, int pixelSize, QColor color);

}  // namespace vxm
