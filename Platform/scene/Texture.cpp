#include "Platform/scene/Texture.h"

#include "Platform/base/Fatal.h"
#include "Platform/media/Image.h"
#include "Platform/scene/Transform.h"

#include <cmath>

namespace vxm {
namespace {

constexpr Rect wholeImage{0, 0, 1, 1};

/// Undoes the rounding in a unit length such as 16 / 48, so that whole cells have whole sizes.
double pixelLength(double unitLength, int imageLength)
{
    constexpr double tolerance = 1e-6;
    const double length = unitLength * imageLength;
    return std::abs(length - std::round(length)) < tolerance ? std::round(length) : length;
}

}  // namespace

Texture::Texture(std::shared_ptr<const Image> image, Rect textureRect, TextureFiltering filtering)
    : image_(std::move(image)), textureRect_(textureRect), filtering_(filtering)
{
    require(image_ != nullptr, "A texture requires an image");
    size_ = {pixelLength(textureRect.width, image_->width()), pixelLength(textureRect.height, image_->height())};
}

TexturePtr Texture::make(std::shared_ptr<const Image> image, TextureFiltering filtering)
{
    return std::make_shared<Texture>(std::move(image), wholeImage, filtering);
}

TexturePtr Texture::make(Image image, TextureFiltering filtering)
{
    return make(std::make_shared<const Image>(std::move(image)), filtering);
}

TexturePtr Texture::subTexture(Rect unitRect, TextureFiltering filtering) const
{
    return std::make_shared<Texture>(image_, portion(textureRect_, unitRect), filtering);
}

bool Texture::showsWholeImage() const
{
    return textureRect_ == wholeImage;
}

}  // namespace vxm
