#pragma once

#include "Vexmoor_Editor/editor/assets/WADAssetThumbnails.h"
#include "Vexmoor_Editor/editor/assets/WADAssetsPanelState.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

#include <QPointer>

class QDialog;
class QFileDialog;

namespace vxm {

namespace ui {
class Popover;
}

class WADAssetPreviewWindow;

/// The page of the package's files: images, fonts, music and sound effects, by section, with their uses; files are
/// imported from a dialog or by dropping them on a section, previewed, renamed in place and removed.
class WADAssetsPanel : public Page {
public:
    explicit WADAssetsPanel(Workspace& workspace, QWidget* parent = nullptr);
    ~WADAssetsPanel() override;

    WADAssetsPanelState& state() { return state_; }

private:
    void settle() override { state_.settle(); }
    void refresh() override;
    void reveal(const AssetRevealRequest::Target& target) override;

    std::vector<ui::View> toolbarActions();
    ui::View filterMenu();
    ui::View importMenu();
    std::vector<ui::RowSection> makeSections() const;
    ui::RowSection categorySection(WADAssetCategory category,
                                   const std::shared_ptr<const std::vector<WADAssetNavigatorItem>>& items) const;
    void addRowCommands(ui::RowSection& section,
                        const std::shared_ptr<const std::vector<WADAssetNavigatorItem>>& items) const;
    ui::Row row(const WADAssetNavigatorItem& item) const;
    std::optional<ui::ItemIndex> indexOf(const std::string& path) const;
    void pressReturn();
    void pressSpace();

    void followPresentations();
    void followError();
    void followImporter();
    void followRemoval();
    void followBlockedRemoval();
    void followInfo();
    void followPreview();

    WADAssetsPanelState state_;
    WADAssetThumbnails thumbnails_;
    std::vector<ui::RowSection> sections_;
    ui::RowList* list_ = nullptr;
    QWidget* infoButton_ = nullptr;
    std::optional<std::string> scrolledPath_;
    std::optional<std::string> shownError_;
    QPointer<QFileDialog> importer_;
    QPointer<QDialog> removalQuestion_;
    QPointer<QDialog> blockedRemovalNotice_;
    QPointer<ui::Popover> infoPopover_;
    QPointer<WADAssetPreviewWindow> previewWindow_;
};

}  // namespace vxm
