#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Color.h"
#include "Platform/media/Image.h"
#include "Platform/scene/Texture.h"
#include "VXMMapCore/model/MapImageDimensions.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <vector>

namespace vxm {

/// A package image as the game sees it: its pixels, and the one texture from which all its sprites are cut.
class DecodedImage {
public:
    /// From this alpha up a pixel lends its colour to an enemy's shatter palette.
    static constexpr std::uint8_t solidAlpha = 200;

    /// Remembers the pixels by blob. Throws `MapError` or `PreparedCampaignError`, naming `path`.
    DecodedImage(const Bytes& data, const WADImagePath& path);

    const Image& image() const { return *texture_->image(); }
    const TexturePtr& texture() const { return texture_; }
    MapImageDimensions dimensions() const { return {image().width(), image().height()}; }

    /// A part of the texture, in pixels from the image's top left.
    TexturePtr region(Int x, Int y, Int width, Int height) const;

private:
    TexturePtr texture_;
};

/// The size that a PNG's header gives. Throws `MapError` when the data is no PNG.
MapImageDimensions probedDimensions(const Bytes& data, const WADImagePath& path);

/// The pixel's stored, premultiplied colour, made opaque.
Color opaqueColor(Pixel pixel);

/// The colours of the pixels with at least this alpha, in reading order and with repeats.
std::vector<Color> shatterPalette(const Image& sprite, std::uint8_t minimumAlpha);

}  // namespace vxm
