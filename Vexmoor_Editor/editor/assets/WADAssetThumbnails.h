#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/IdentityCache.h"
#include "Platform/base/TaskQueue.h"
#include "Platform/media/Image.h"

#include <functional>
#include <memory>
#include <unordered_set>

namespace vxm {

/// Small pictures of package images, made in the background when a row first asks and remembered by blob, so that
/// only rows in sight cost anything and a file that has not changed is never decoded again. For the main thread.
class WADAssetThumbnails {
public:
    /// No side is longer: enough for a 64-point well on a screen at 200 %.
    static constexpr int largestSide = 128;

    /// `ready` runs on the main queue whenever a thumbnail has been made.
    WADAssetThumbnails(TaskQueue& background, TaskQueue& main, std::function<void()> ready);
    ~WADAssetThumbnails();

    /// Null until it has been made, and for bytes that are no image.
    std::shared_ptr<const Image> thumbnail(const Bytes& data);

    /// The image with its pixels kept whole, or shrunk by leaving pixels out until it fits `largestSide`.
    static Image shrunk(const Image& image);

private:
    using Thumbnail = std::shared_ptr<const Image>;

    TaskQueue& background_;
    TaskQueue& main_;
    std::function<void()> ready_;
    IdentityCache<Bytes, Thumbnail> made_{32 << 20};
    std::unordered_set<const void*> pending_;
    std::shared_ptr<WADAssetThumbnails*> self_;
};

}  // namespace vxm
