#pragma once

#include "Platform/graphics/Texture.h"
#include "Platform/graphics/painter/ResourceCache.h"
#include "Platform/media/Image.h"

namespace vxm::painter {

/// An image on the device, bottom row first.
struct UploadedImage {
    explicit UploadedImage(const Image& image);

    gl::Texture texture;
    bool isOpaque;
};

using TextureCache = ResourceCache<Image, UploadedImage>;

}  // namespace vxm::painter
