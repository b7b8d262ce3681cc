#pragma once

#include "Platform/media/Image.h"

#include <QImage>

#include <memory>

namespace vxm::ui {

/// A copy of the pixels; null for an empty image.
inline QImage toQImage(const Image& image)
{
    return QImage(image.data(), image.width(), image.height(), QImage::Format_RGBA8888_Premultiplied).copy();
}

/// Shares the pixels instead of copying them; null for no image.
inline QImage toQImage(const std::shared_ptr<const Image>& image)
{
    if (!image || image->empty())
        return {};
    using Owner = std::shared_ptr<const Image>;
    const auto release = [](void* owner) { delete static_cast<Owner*>(owner); };
    return {image->data(), image->width(),  image->height(), QImage::Format_RGBA8888_Premultiplied,
            release,       new Owner(image)};
}

}  // namespace vxm::ui
