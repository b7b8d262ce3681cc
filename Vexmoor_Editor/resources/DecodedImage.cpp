#include "Vexmoor_Editor/resources/DecodedImage.h"

#include "Platform/base/IdentityCache.h"
#include "Platform/media/Png.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/PNGProbe.h"
#include "Vexmoor_Editor/resources/PreparedCampaignError.h"

namespace vxm {
namespace {

constexpr std::size_t rememberedImageBytes = 64 << 20;

TexturePtr decode(const Bytes& data, const WADImagePath& path)
{
    probedDimensions(data, path);
    try {
        if (auto image = decodePng(data))
            return Texture::make(std::move(*image));
    } catch (const std::bad_alloc&) {
        throw PreparedCampaignError::bitmapCreationFailed(path);
    }
    throw PreparedCampaignError::imageDecodeFailed(path);
}

}  // namespace

DecodedImage::DecodedImage(const Bytes& data, const WADImagePath& path)
{
    static IdentityCache<Bytes, TexturePtr> textures(rememberedImageBytes);
    if (const auto remembered = textures.find(data)) {
        texture_ = *remembered;
        return;
    }
    texture_ = decode(data, path);
    if (const std::size_t cost = data.size() + image().pixels().size_bytes(); cost <= rememberedImageBytes)
        textures.insert(data, texture_, cost);
}

TexturePtr DecodedImage::region(Int x, Int y, Int width, Int height) const
{
    const auto across = [&](Int pixels) { return static_cast<double>(pixels) / image().width(); };
    const auto up = [&](Int pixels) { return static_cast<double>(pixels) / image().height(); };
    return texture_->subTexture({across(x), up(image().height() - y - height), across(width), up(height)});
}

MapImageDimensions probedDimensions(const Bytes& data, const WADImagePath& path)
{
    if (const auto dimensions = PNGProbe::dimensions(data))
        return *dimensions;
    throw MapError::invalidPNG(path);
}

Color opaqueColor(Pixel pixel)
{
    return {pixel.red / 255.0, pixel.green / 255.0, pixel.blue / 255.0};
}

std::vector<Color> shatterPalette(const Image& sprite, std::uint8_t minimumAlpha)
{
    std::vector<Color> palette;
    for (const Pixel pixel : sprite.pixels()) {
        if (pixel.alpha >= minimumAlpha)
            palette.push_back(opaqueColor(pixel));
    }
    return palette;
}

}  // namespace vxm
