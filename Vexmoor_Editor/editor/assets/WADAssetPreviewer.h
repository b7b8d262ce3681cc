#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/media/Image.h"
#include "Vexmoor_Editor/editor/assets/MainQueueDelivery.h"
#include "Vexmoor_Editor/editor/assets/WADAssetPreviewFile.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetNavigatorModel.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace vxm {

/// A preview that is ready to show, read back from its copy.
struct WADAssetPreview {
    enum class Content { image, font, audio, other };

    WADAssetPreviewFile file;
    WADAssetNavigatorItem item;
    Content content = Content::other;
    /// Of an image that decodes.
    std::shared_ptr<const Image> image;
    /// The copy's bytes, of a font or a sound that can be opened.
    Bytes data;
};

/// Writes out, in the background, the private copy that a preview window shows, reads it back, and removes it again.
/// At most one preview is being prepared or shown: a newer request calls off the older one, and a copy that arrives
/// too late is removed. For use on the main thread; results arrive on the main queue.
class WADAssetPreviewer {
public:
    /// `failed` takes the text of a failure; `changed` runs once a preview has arrived or failed.
    WADAssetPreviewer(TaskQueue& main, TaskQueue& background, std::filesystem::path parent,
                      std::function<void(std::string)> failed, std::function<void()> changed);
    /// Calls off what is under way and removes the copy.
    ~WADAssetPreviewer();
    WADAssetPreviewer(const WADAssetPreviewer&) = delete;
    WADAssetPreviewer& operator=(const WADAssetPreviewer&) = delete;

    bool isPreparing() const { return operation_ != nullptr; }
    /// The window is open while there is one.
    const std::optional<WADAssetPreview>& preview() const { return preview_; }

    /// Prepares a preview of these bytes as `item`, replacing any other.
    void show(Bytes data, const WADAssetNavigatorItem& item);
    /// Calls off a preparation under way.
    void cancel();
    /// Closes the window and removes the copy.
    void close();
    /// Removes the folder of the last copy; false, after a failure, if it is still there.
    bool cleanUp();

private:
    struct Operation {
        std::stop_source stop;
    };
    using OperationPtr = std::shared_ptr<Operation>;

    void finish(const OperationPtr& operation, WADAssetPreview preview);
    void fail(const OperationPtr& operation, const WADAssetNavigatorItem& item, const std::string& message);

    TaskQueue& main_;
    TaskQueue& background_;
    std::filesystem::path parent_;
    std::function<void(std::string)> failed_;
    std::function<void()> changed_;
    std::shared_ptr<WADAssetPreviewer*> self_;

    OperationPtr operation_;
    std::optional<WADAssetPreview> preview_;
    std::optional<std::filesystem::path> directory_;
};

}  // namespace vxm
