#pragma once

#include "Platform/base/Geometry.h"

#include <memory>

namespace vxm {

class Image;
class Texture;

using TexturePtr = std::shared_ptr<const Texture>;

enum class TextureFiltering { nearest, linear };

/// An immutable view of an image, or of a rectangle of it, that sprites can show. It needs no graphics context.
class Texture {
public:
    /// Prefer `make` and `subTexture`.
    Texture(std::shared_ptr<const Image> image, Rect textureRect, TextureFiltering filtering);

    static TexturePtr make(std::shared_ptr<const Image> image, TextureFiltering filtering = TextureFiltering::nearest);
    static TexturePtr make(Image image, TextureFiltering filtering = TextureFiltering::nearest);

    /// A part of this texture that shares its image. `unitRect` is relative to this texture, origin at the bottom left.
    TexturePtr subTexture(Rect unitRect, TextureFiltering filtering = TextureFiltering::nearest) const;

    const std::shared_ptr<const Image>& image() const { return image_; }
    /// The part of the whole image that is shown, in unit coordinates with the origin at the bottom left.
    Rect textureRect() const { return textureRect_; }
    /// The size of that part in pixels, which is also its natural size in points.
    Size size() const { return size_; }
    TextureFiltering filtering() const { return filtering_; }
    bool showsWholeImage() const;

private:
    std::shared_ptr<const Image> image_;
    Rect textureRect_;
    Size size_;
    TextureFiltering filtering_;
};

}  // namespace vxm
