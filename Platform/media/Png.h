#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/media/Image.h"

#include <expected>

namespace vxm {

/// No image with a longer side is ever decoded, whatever its header claims.
inline constexpr int maximumDecodedImageSide = 8192;

enum class PngFailure {
    damaged,   ///< not a PNG, cut short or corrupt
    tooLarge,  ///< a side exceeds `maximumDecodedImageSide`
};

/// Decodes a PNG of any colour type and depth. Stored values are kept: gamma and colour profiles are ignored.
std::expected<Image, PngFailure> decodePng(const Bytes& png);

/// Encodes a nonempty image as an 8-bit RGBA PNG that decodes to the same pixels.
Bytes encodePng(const Image& image);

}  // namespace vxm
