#include "Vexmoor_Editor/editor/assets/WADAssetThumbnails.h"

#include "Platform/media/Png.h"

#include <algorithm>

namespace vxm {

WADAssetThumbnails::WADAssetThumbnails(TaskQueue& background, TaskQueue& main, std::function<void()> ready)
    : background_(background), main_(main), ready_(std::move(ready)), self_(std::make_shared<WADAssetThumbnails*>(this))
{
}

WADAssetThumbnails::~WADAssetThumbnails() = default;

std::shared_ptr<const Image> WADAssetThumbnails::thumbnail(const Bytes& data)
{
    if (auto made = made_.find(data))
        return *made;
    if (!pending_.insert(data.identity()).second)
        return nullptr;
    background_.post([data, &main = main_, self = std::weak_ptr(self_)] {
        Thumbnail thumbnail;
        if (auto image = decodePng(data))
            thumbnail = std::make_shared<const Image>(shrunk(*image));
        main.post([self, data, thumbnail] {
            if (const auto owner = self.lock()) {
                WADAssetThumbnails& thumbnails = **owner;
                thumbnails.pending_.erase(data.identity());
                const std::size_t cost = thumbnail ? thumbnail->pixels().size_bytes() : 1;
                thumbnails.made_.insert(data, thumbnail, cost);
                thumbnails.ready_();
            }
        });
    });
    return nullptr;
}

Image WADAssetThumbnails::shrunk(const Image& image)
{
    const int side = std::max(image.width(), image.height());
    if (side <= largestSide)
        return image;
    const int width = std::max(1, image.width() * largestSide / side);
    const int height = std::max(1, image.height() * largestSide / side);
    Image small(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            small.at(x, y) = image.at(x * image.width() / width, y * image.height() / height);
    }
    return small;
}

}  // namespace vxm
