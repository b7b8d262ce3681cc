#pragma once

#include "Vexmoor_Editor/editor/assets/WADAssetsPanelState.h"
#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QWidget>

#include <memory>

namespace vxm {

class PreviewPlayer;

/// A small window that shows a preview's copy: an image with sharp pixels, a sample of a font, a sound to play and
/// stop, and for anything else its name and size. Nothing is handed to another program.
class WADAssetPreviewWindow : public QWidget {
public:
    /// Closing the window by hand runs `closed`.
    WADAssetPreviewWindow(QWidget* owner, WADAssetPreview preview, TaskQueue& main, ui::Callback closed);
    ~WADAssetPreviewWindow() override;

    const WADAssetPreview& preview() const { return preview_; }
    /// Closes the window without telling anyone, because the state has moved on.
    void dismiss();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::View content();
    ui::View imageContent();
    ui::View fontContent();
    ui::View audioContent();
    void togglePlayback();

    WADAssetPreview preview_;
    TaskQueue& main_;
    ui::Callback closed_;
    std::unique_ptr<PreviewPlayer> player_;
    std::string playbackError_;
};

}  // namespace vxm
