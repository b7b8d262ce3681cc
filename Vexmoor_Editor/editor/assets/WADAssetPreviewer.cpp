#include "Vexmoor_Editor/editor/assets/WADAssetPreviewer.h"

#include "Platform/base/Files.h"
#include "Platform/media/FontFace.h"
#include "Platform/media/M4a.h"
#include "Platform/media/Png.h"

#include <fmt/format.h>

namespace vxm {

namespace fs = std::filesystem;

namespace {

/// Reads the copy back, so that the preview shows exactly what was written out.
WADAssetPreview readPreview(const WADAssetPreviewFile& file, const WADAssetNavigatorItem& item)
{
    using Content = WADAssetPreview::Content;
    WADAssetPreview preview{file, item};
    const Bytes data = readFile(file.file, Links::refuse);
    switch (item.asset.category) {
    case WADAssetCategory::images:
        if (auto image = decodePng(data)) {
            preview.content = Content::image;
            preview.image = std::make_shared<const Image>(*std::move(image));
        }
        break;
    case WADAssetCategory::fonts:
        if (FontFace::open(data)) {
            preview.content = Content::font;
            preview.data = data;
        }
        break;
    case WADAssetCategory::music:
    case WADAssetCategory::soundEffects:
        if (inspectM4a(data)) {
            preview.content = Content::audio;
            preview.data = data;
        }
        break;
    }
    return preview;
}

}  // namespace

WADAssetPreviewer::WADAssetPreviewer(TaskQueue& main, TaskQueue& background, fs::path parent,
                                     std::function<void(std::string)> failed, std::function<void()> changed)
    : main_(main),
      background_(background),
      parent_(std::move(parent)),
      failed_(std::move(failed)),
      changed_(std::move(changed)),
      self_(std::make_shared<WADAssetPreviewer*>(this))
{
}

WADAssetPreviewer::~WADAssetPreviewer()
{
    self_.reset();
    cancel();
    preview_.reset();
    if (directory_) {
        std::error_code ignored;
        fs::remove_all(*directory_, ignored);
    }
}

void WADAssetPreviewer::cancel()
{
    if (operation_)
        std::exchange(operation_, nullptr)->stop.request_stop();
}

void WADAssetPreviewer::show(Bytes data, const WADAssetNavigatorItem& item)
{
    cancel();
    preview_.reset();
    if (!cleanUp())
        return;

    auto operation = std::make_shared<Operation>();
    operation_ = operation;
    const MainQueueDelivery<WADAssetPreviewer> deliver{main_, self_};
    background_.post([deliver, operation, data = std::move(data), name = fs::path(item.asset.path).filename().string(),
                      parent = parent_, item] {
        const std::stop_token stop = operation->stop.get_token();
        try {
            const WADAssetPreviewFile file = WADAssetPreviewFile::prepare(data, name, parent, stop);
            WADAssetPreview preview;
            try {
                preview = readPreview(file, item);
            } catch (...) {
                file.remove();
                throw;
            }
            deliver([operation, preview = std::move(preview)](WADAssetPreviewer* previewer) mutable {
                if (previewer)
                    return previewer->finish(operation, std::move(preview));
                std::error_code ignored;
                fs::remove_all(preview.file.directory, ignored);
            });
        } catch (const OperationCancelled&) {
            deliver([operation](WADAssetPreviewer* previewer) {
                if (previewer && previewer->operation_ == operation)
                    previewer->operation_.reset();
            });
        } catch (const std::exception& error) {
            deliver([operation, item, message = std::string(error.what())](WADAssetPreviewer* previewer) {
                if (previewer)
                    previewer->fail(operation, item, message);
            });
        }
    });
}

void WADAssetPreviewer::finish(const OperationPtr& operation, WADAssetPreview preview)
{
    if (operation == operation_ && !operation->stop.stop_requested()) {
        operation_.reset();
        directory_ = preview.file.directory;
        preview_ = std::move(preview);
    } else {
        try {
            preview.file.remove();
        } catch (const Error& error) {
            failed_(fmt::format("Could not remove the canceled asset preview: {}", error.what()));
        }
    }
    changed_();
}

void WADAssetPreviewer::fail(const OperationPtr& operation, const WADAssetNavigatorItem& item,
                             const std::string& message)
{
    if (operation != operation_ || operation->stop.stop_requested())
        return;
    operation_.reset();
    failed_(fmt::format("Could not prepare {} for preview: {}", item.asset.name, message));
    changed_();
}

void WADAssetPreviewer::close()
{
    preview_.reset();
    cleanUp();
}

bool WADAssetPreviewer::cleanUp()
{
    if (!directory_)
        return true;
    std::error_code failure;
    fs::remove_all(*directory_, failure);
    std::error_code ignored;
    if (!failure || !fs::exists(fs::symlink_status(*directory_, ignored))) {
        directory_.reset();
        return true;
    }
    failed_(fmt::format("Could not remove the temporary asset preview: {}", failure.message()));
    return false;
}

}  // namespace vxm
