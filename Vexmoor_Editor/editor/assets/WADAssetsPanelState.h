#pragma once

#include "Platform/base/Files.h"
#include "Vexmoor_Editor/editor/assets/MainQueueDelivery.h"
#include "Vexmoor_Editor/editor/assets/WADAssetPreviewer.h"
#include "Vexmoor_Editor/editor/document/assets/MapAssetUsage.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetNavigatorModel.h"
#include "Vexmoor_Editor/editor/document/edits/AssetEdits.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <filesystem>
#include <memory>

namespace vxm {

/// What a row's context menu offers.
enum class WADAssetRowAction { preview, showInfo, rename, remove };

/// The rules of the page of package files, without its widgets: the inventory and what the search and the filter
/// leave of it, the commands of the toolbar, the list and its rows, the import and preview that run in the background,
/// inline renaming, and the one error and the questions that the page shows. The search, filter, expansion, selection
/// and scroll position are the workspace's, so they outlast the page.
///
/// Background results arrive on the main queue; `changed` then runs, for the page to settle its window.
class WADAssetsPanelState {
public:
    static constexpr std::string_view errorTitle = "WAD Asset Error";
    static constexpr std::string_view editingLockMessage =
        "Finish or cancel the trigger draft before editing WAD assets.";
    static constexpr std::string_view wrongDropMessage =
        "Drop PNG files into Images, TTF files into Fonts, and M4A files into Music or Sound Effects.";

    WADAssetsPanelState(Workspace& workspace, std::function<void()> changed,
                        std::filesystem::path previewParent = temporaryFolder());
    /// Ends a rename, calls off both operations and removes the preview's copy.
    ~WADAssetsPanelState();
    WADAssetsPanelState(const WADAssetsPanelState&) = delete;
    WADAssetsPanelState& operator=(const WADAssetsPanelState&) = delete;

    /// Follows the document and the editing lock. Call whenever the window settles.
    void settle();

    // What the page shows.
    FilesState& files() const { return workspace_.files; }
    bool documentEditingDisabled() const { return workspace_.documentEditingDisabled(); }
    const std::vector<WADAssetNavigatorItem>& inventoryItems() const { return inventory_; }
    std::optional<Bytes> fileData(std::string_view path) const { return workspace_.document().wad().fileData(path); }
    /// The items that the search and the filter let through, in inventory order.
    std::vector<const WADAssetNavigatorItem*> visibleItems() const;
    const WADAssetNavigatorItem* selectedItem() const;
    /// The selected item, while the search or the filter hides it.
    const WADAssetNavigatorItem* selectedItemOutsideFilter() const;
    /// A search that is not blank, or a filter other than all.
    bool hasActiveQuery() const;
    /// No lock, no import and no rename.
    bool canEditAssets() const;
    /// "3 of 12", or "12 assets".
    std::string countText() const;
    bool canImport() const;
    std::string importHelp() const;
    /// An import or a preview is being prepared.
    bool isBusy() const { return importOperation_ || previewer_.isPreparing(); }

    // Sections.
    bool isExpanded(WADAssetCategory category) const;
    /// Ignored while a search or a filter holds every section open.
    void setExpanded(WADAssetCategory category, bool isExpanded);
    /// "3", or "2/3" while the list is narrowed.
    std::string sectionCountText(WADAssetCategory category) const;
    std::size_t missingCount(WADAssetCategory category) const;

    // Rows.
    void select(const std::string& path);
    std::vector<WADAssetRowAction> rowActions(const WADAssetNavigatorItem& item) const;
    void perform(WADAssetRowAction action, const WADAssetNavigatorItem& item);

    // Importing. The file dialog is open while `isImporting`.
    WADAssetCategory importCategory() const { return importCategory_; }
    bool isImporting() const { return isImporting_; }
    void beginImport(WADAssetCategory category);
    /// The dialog's answer: the files chosen, in order, or nothing when it was cancelled.
    void importerDidClose(const std::optional<std::vector<std::filesystem::path>>& chosen);
    /// Files dropped on a section. `itemCount` also counts the items that are no local files.
    void drop(WADAssetCategory category, const std::vector<std::filesystem::path>& files, std::size_t itemCount);

    // Removing. The confirmation is open while `removalPath`, the refusal while `blockedRemovalItem`.
    void requestRemovalOfSelection();
    const std::optional<std::string>& removalPath() const { return removalPath_; }
    std::string removalTitle() const;
    void confirmRemoval();
    void cancelRemoval() { removalPath_.reset(); }
    const std::optional<WADAssetNavigatorItem>& blockedRemovalItem() const { return blockedRemovalItem_; }
    std::string removalBlockTitle() const;
    std::string removalBlockReason() const;
    void showInfoForBlockedItem();
    void dismissBlockedRemoval() { blockedRemovalItem_.reset(); }

    // The info popover is open while `infoItem`.
    const std::optional<WADAssetNavigatorItem>& infoItem() const { return infoItem_; }
    void showInfoForSelection();
    void closeInfo() { infoItem_.reset(); }
    /// The references of the info item, as the document's usage index lists them.
    std::vector<WADAssetReference> infoReferences() const;

    // Renaming.
    const std::optional<std::string>& renamingPath() const { return renamingPath_; }
    std::string& renameStem() { return renameStem_; }
    /// The rename field that should have the keyboard focus.
    const std::optional<std::string>& focusedRenamePath() const { return focusedRenamePath_; }
    void beginRename(const WADAssetNavigatorItem& item);
    /// Once only, however often Return and the loss of focus ask; after a refusal the field stays as typed.
    void commitRename(const std::string& path);
    void cancelRename();

    // Previewing. The window is open while `preview`.
    const std::optional<WADAssetPreview>& preview() const { return previewer_.preview(); }
    void showPreview(const WADAssetNavigatorItem& item);
    /// Closes the window and removes the copy.
    void closePreview() { previewer_.close(); }

    /// Selects a package image and brings it into the list; false for one that is not listed.
    bool reveal(const AssetRevealRequest::Target& target);

    // The one error, shown in an alert titled `errorTitle`. A newer failure replaces it.
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    /// Gives an open rename field its focus back.
    void errorAlertDidClose();

private:
    /// Loads and checks the files chosen or dropped. Operations are told apart by identity: a late one never
    /// touches a newer one's state.
    struct WADAssetImportOperation {
        std::stop_source stop;
    };
    using ImportOperationPtr = std::shared_ptr<WADAssetImportOperation>;
    struct DropLoad;

    void refreshInventory();
    void rebuildInventory();
    void stopEditingForDraftLock();
    void fail(std::string message) { errorMessage_ = std::move(message); }
    bool refuseWhileLocked();
    void cancelImport();
    void startImport(std::function<DropLoad(std::stop_token)> load, WADAssetCategory category);
    void finishImport(const ImportOperationPtr& operation, DropLoad load, WADAssetCategory category);
    void importAssets(const std::vector<WADAssetImport>& imports);
    /// For background work, which must not touch the state itself.
    MainQueueDelivery<WADAssetsPanelState> postBack() const;

    Workspace& workspace_;
    std::function<void()> changed_;
    std::shared_ptr<WADAssetsPanelState*> self_;

    std::vector<WADAssetNavigatorItem> inventory_;
    /// What the inventory was built from.
    VXMWAD inventorySource_;
    bool wasLocked_ = false;

    WADAssetCategory importCategory_ = WADAssetCategory::images;
    bool isImporting_ = false;
    ImportOperationPtr importOperation_;
    std::optional<WADAssetNavigatorItem> infoItem_;
    std::optional<WADAssetNavigatorItem> blockedRemovalItem_;
    std::optional<std::string> removalPath_;
    std::optional<std::string> renamingPath_;
    std::string renameStem_;
    bool isCommittingRename_ = false;
    std::optional<std::string> focusedRenamePath_;
    std::optional<std::string> errorMessage_;
    /// Last, so that it goes first, while the state it reports to still exists.
    WADAssetPreviewer previewer_;
};

}  // namespace vxm
