#include "Platform/media/Image.h"

#include "Platform/base/Fatal.h"

#include <algorithm>

namespace vxm {

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height)
{
    require(width >= 0 && height >= 0, "An image cannot have a negative size");
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::cropped(int x, int y, int width, int height) const
{
    require(x >= 0 && y >= 0 && width <= width_ - x && height <= height_ - y, "A crop must lie inside its image");
    Image result(width, height);
    result.paste(*this, -x, -y);
    return result;
}

void Image::fill(int x, int y, int width, int height, Pixel pixel)
{
    const int left = std::max(x, 0);
    const int right = std::min(x + width, width_);
    for (int row = std::max(y, 0); left < right && row < std::min(y + height, height_); ++row)
        std::fill_n(&at(left, row), right - left, pixel);
}

void Image::paste(const Image& source, int x, int y)
{
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    for (int row = std::max(y, 0); left < right && row < std::min(y + source.height_, height_); ++row)
        std::copy_n(&source.pixels_[source.index(left - x, row - y)], right - left, &at(left, row));
}

}  // namespace vxm
