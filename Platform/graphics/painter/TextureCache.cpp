#include "Platform/graphics/painter/TextureCache.h"

#include <algorithm>

namespace vxm::painter {
namespace {

/// Upside down; an image that the device cannot hold is thinned out until it can.
Image deviceCopy(const Image& image)
{
    if (image.empty())
        return {1, 1};
    const int limit = gl::maximumTextureSide();
    Image copy(std::min(image.width(), limit), std::min(image.height(), limit));
    const auto source = [](int index, int from, int to) { return static_cast<int>(std::int64_t{index} * from / to); };
    for (int y = 0; y < copy.height(); ++y) {
        const int row = image.height() - 1 - source(y, image.height(), copy.height());
        for (int x = 0; x < copy.width(); ++x)
            copy.at(x, y) = image.at(source(x, image.width(), copy.width()), row);
    }
    return copy;
}

gl::Texture upload(const Image& image)
{
    return {{image.width(), image.height()}, gl::Format::rgba8, image.data()};
}

}  // namespace

UploadedImage::UploadedImage(const Image& image)
    : texture(upload(deviceCopy(image))),
      isOpaque(!image.empty() && std::ranges::all_of(image.pixels(), [](Pixel pixel) { return pixel.alpha == 255; }))
{
}

}  // namespace vxm::painter
