#include "Vexmoor_Editor/editor/assets/WADAssetsPanelState.h"

#include "Platform/base/Files.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/assets/EditorAssetUsageIndex.h"
#include "Vexmoor_Editor/editor/document/edits/AssetEdits.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <fmt/format.h>

#include <ranges>

namespace vxm {

namespace fs = std::filesystem;

/// What the background made of the files chosen or dropped.
struct WADAssetsPanelState::DropLoad {
    std::vector<WADAssetTransfer> transfers;
    /// The first thing wrong, which refuses the whole batch.
    std::optional<std::string> error;
    bool wasCancelled = false;
};

namespace {

using Kind = WADAssetTransfer::PayloadKind;

WADAssetTransfer::PayloadKind payloadKind(WADAssetCategory category)
{
    return info(category).payloadKind;
}

/// The kind that a dropped file offers by its name, whatever the letter case, as a file browser types files.
std::optional<Kind> offeredKind(const fs::path& file)
{
    const std::string extension = text::lowercased(pathExtension(file.filename().string()));
    for (const Kind kind : {Kind::png, Kind::mpeg4Audio, Kind::trueTypeFont}) {
        if (extension == WADAssetTransfer::fileExtension(kind))
            return kind;
    }
    return std::nullopt;
}

std::string lastComponent(std::string_view path)
{
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

WADAssetsPanelState::WADAssetsPanelState(Workspace& workspace, std::function<void()> changed, fs::path previewParent)
    : workspace_(workspace),
      changed_(std::move(changed)),
      self_(std::make_shared<WADAssetsPanelState*>(this)),
      inventory_(WADAssetNavigatorModel::build(workspace.document())),
      inventorySource_(workspace.document().wad()),
      wasLocked_(workspace.documentEditingDisabled()),
      previewer_(
          workspace.services().main, workspace.services().background, std::move(previewParent),
          [this](std::string message) { fail(std::move(message)); }, [this] { changed_(); })
{
}

WADAssetsPanelState::~WADAssetsPanelState()
{
    self_.reset();
    cancelRename();
    cancelImport();
}

MainQueueDelivery<WADAssetsPanelState> WADAssetsPanelState::postBack() const
{
    return {workspace_.services().main, self_};
}

void WADAssetsPanelState::settle()
{
    const VXMWAD& wad = workspace_.document().wad();
    if (&wad.assetFiles() != &inventorySource_.assetFiles() || !(wad.campaign() == inventorySource_.campaign())) {
        if (!(wad.assetFiles() == inventorySource_.assetFiles()) || !(wad.campaign() == inventorySource_.campaign()))
            refreshInventory();
        inventorySource_ = wad;
    }
    const bool isLocked = documentEditingDisabled();
    if (std::exchange(wasLocked_, isLocked) != isLocked && isLocked)
        stopEditingForDraftLock();
}

void WADAssetsPanelState::rebuildInventory()
{
    inventory_ = WADAssetNavigatorModel::build(workspace_.document());
    inventorySource_ = workspace_.document().wad();
}

void WADAssetsPanelState::refreshInventory()
{
    rebuildInventory();
    const VXMWAD& wad = workspace_.document().wad();
    if (renamingPath_ && !wad.containsFile(*renamingPath_))
        cancelRename();
    const auto find = [this](const std::string& path) {
        const auto found = std::ranges::find(inventory_, path, [](const auto& item) { return item.asset.path; });
        return found == inventory_.end() ? nullptr : &*found;
    };
    if (infoItem_) {
        const WADAssetNavigatorItem* fresh = find(infoItem_->asset.path);
        infoItem_ = fresh ? std::optional(*fresh) : std::nullopt;
    }
    if (std::optional<std::string>& selected = files().selectedPath; selected && !find(*selected))
        selected.reset();
}

void WADAssetsPanelState::stopEditingForDraftLock()
{
    isImporting_ = false;
    cancelImport();
    removalPath_.reset();
    cancelRename();
}

bool WADAssetsPanelState::refuseWhileLocked()
{
    if (documentEditingDisabled())
        fail(std::string(editingLockMessage));
    return documentEditingDisabled();
}

void WADAssetsPanelState::cancelImport()
{
    if (importOperation_)
        std::exchange(importOperation_, nullptr)->stop.request_stop();
}

// What the page shows

std::vector<const WADAssetNavigatorItem*> WADAssetsPanelState::visibleItems() const
{
    std::vector<const WADAssetNavigatorItem*> visible;
    for (const WADAssetNavigatorItem& item : inventory_) {
        if (item.matches(files().searchText, files().filter))
            visible.push_back(&item);
    }
    return visible;
}

const WADAssetNavigatorItem* WADAssetsPanelState::selectedItem() const
{
    const std::optional<std::string>& selected = files().selectedPath;
    if (!selected)
        return nullptr;
    const auto found = std::ranges::find(inventory_, *selected, [](const auto& item) { return item.asset.path; });
    return found == inventory_.end() ? nullptr : &*found;
}

const WADAssetNavigatorItem* WADAssetsPanelState::selectedItemOutsideFilter() const
{
    const WADAssetNavigatorItem* item = selectedItem();
    return item && !item->matches(files().searchText, files().filter) ? item : nullptr;
}

bool WADAssetsPanelState::hasActiveQuery() const
{
    return !text::isBlank(files().searchText) || files().filter != WADAssetFilter::all;
}

bool WADAssetsPanelState::canEditAssets() const
{
    return !documentEditingDisabled() && !importOperation_ && !renamingPath_;
}

std::string WADAssetsPanelState::countText() const
{
    const std::size_t visible = visibleItems().size();
    const std::size_t total = inventory_.size();
    if (visible != total)
        return fmt::format("{} of {}", visible, total);
    return fmt::format("{} {}", total, total == 1 ? "asset" : "assets");
}

bool WADAssetsPanelState::canImport() const
{
    return canEditAssets();
}

std::string WADAssetsPanelState::importHelp() const
{
    if (documentEditingDisabled())
        return std::string(editingLockMessage.substr(0, editingLockMessage.size() - 1));
    if (importOperation_)
        return "Wait for the current import to finish";
    if (renamingPath_)
        return "Finish or cancel the current rename";
    return "Import images, music, or sound effects";
}

bool WADAssetsPanelState::isExpanded(WADAssetCategory category) const
{
    return hasActiveQuery() || files().expandedCategories.contains(category);
}

void WADAssetsPanelState::setExpanded(WADAssetCategory category, bool isExpanded)
{
    if (hasActiveQuery())
        return;
    if (isExpanded)
        files().expandedCategories.insert(category);
    else
        files().expandedCategories.erase(category);
}

std::string WADAssetsPanelState::sectionCountText(WADAssetCategory category) const
{
    const auto inCategory = [category](const WADAssetNavigatorItem& item) { return item.asset.category == category; };
    const auto total = std::ranges::count_if(inventory_, inCategory);
    if (!hasActiveQuery())
        return ui::integerText(total);
    const auto visible = std::ranges::count_if(visibleItems(), [&](const auto* item) { return inCategory(*item); });
    return fmt::format("{}/{}", visible, total);
}

std::size_t WADAssetsPanelState::missingCount(WADAssetCategory category) const
{
    return std::ranges::count_if(inventory_, [category](const WADAssetNavigatorItem& item) {
        return item.asset.category == category && !item.isPresent;
    });
}

// Rows

void WADAssetsPanelState::select(const std::string& path)
{
    files().selectedPath = path;
}

std::vector<WADAssetRowAction> WADAssetsPanelState::rowActions(const WADAssetNavigatorItem& item) const
{
    using enum WADAssetRowAction;
    if (renamingPath_ == item.asset.path)
        return {};
    std::vector<WADAssetRowAction> actions;
    if (item.isPresent)
        actions.push_back(preview);
    actions.push_back(showInfo);
    if (canEditAssets() && item.isPresent && !item.isRuntimeRequired) {
        actions.push_back(rename);
        if (item.directReferenceCount == 0)
            actions.push_back(remove);
    }
    return actions;
}

void WADAssetsPanelState::perform(WADAssetRowAction action, const WADAssetNavigatorItem& item)
{
    switch (action) {
    case WADAssetRowAction::preview: return showPreview(item);
    case WADAssetRowAction::showInfo:
        cancelRename();
        select(item.asset.path);
        infoItem_ = item;
        return;
    case WADAssetRowAction::rename: return beginRename(item);
    case WADAssetRowAction::remove:
        select(item.asset.path);
        removalPath_ = item.asset.path;
        return;
    }
}

// Importing

void WADAssetsPanelState::beginImport(WADAssetCategory category)
{
    if (refuseWhileLocked() || importOperation_ || renamingPath_)
        return;
    importCategory_ = category;
    isImporting_ = true;
}

void WADAssetsPanelState::importerDidClose(const std::optional<std::vector<fs::path>>& chosen)
{
    isImporting_ = false;
    // A dialog that the user cancelled, or that the lock closed, imports and says nothing.
    if (!chosen || refuseWhileLocked())
        return;
    const Kind kind = payloadKind(importCategory_);
    startImport(
        [files = *chosen, kind](const std::stop_token& stop) {
            DropLoad load;
            for (const fs::path& file : files) {
                if (stop.stop_requested())
                    throw OperationCancelled();
                load.transfers.push_back(WADAssetTransfer::validateImport(file, kind, /*validatesPayload=*/true));
            }
            return load;
        },
        importCategory_);
}

void WADAssetsPanelState::drop(WADAssetCategory category, const std::vector<fs::path>& files, std::size_t itemCount)
{
    if (refuseWhileLocked() || importOperation_ || renamingPath_)
        return;
    startImport(
        [files, itemCount, category](const std::stop_token& stop) {
            DropLoad load;
            // Files that offer no kind, or fail the file's own checks, cannot be read as assets.
            for (const fs::path& file : files) {
                if (stop.stop_requested())
                    throw OperationCancelled();
                if (const std::optional<Kind> kind = offeredKind(file)) {
                    try {
                        load.transfers.push_back(WADAssetTransfer::validateImport(file, *kind, false));
                    } catch (const std::exception&) {
                    }
                }
            }
            if (load.transfers.size() != itemCount) {
                load.error =
                    fmt::format("The drop contained {} items, but only {} could be read. Nothing was imported.",
                                itemCount, load.transfers.size());
            } else if (!std::ranges::all_of(load.transfers, [&](const WADAssetTransfer& transfer) {
                           return transfer.payloadKind == payloadKind(category);
                       })) {
                load.error = std::string(wrongDropMessage);
            } else {
                for (const WADAssetTransfer& transfer : load.transfers) {
                    if (stop.stop_requested())
                        throw OperationCancelled();
                    WADAssetTransfer::validatePayload(transfer.data, transfer.fileName, transfer.payloadKind);
                }
            }
            return load;
        },
        category);
}

void WADAssetsPanelState::startImport(std::function<DropLoad(std::stop_token)> load, WADAssetCategory category)
{
    cancelImport();
    auto operation = std::make_shared<WADAssetImportOperation>();
    importOperation_ = operation;
    workspace_.services().background.post([post = postBack(), load = std::move(load), operation, category] {
        DropLoad result;
        try {
            result = load(operation->stop.get_token());
        } catch (const OperationCancelled&) {
            result.wasCancelled = true;
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        post([operation, category, result = std::move(result)](WADAssetsPanelState* state) mutable {
            if (state)
                state->finishImport(operation, std::move(result), category);
        });
    });
}

void WADAssetsPanelState::finishImport(const ImportOperationPtr& operation, DropLoad load, WADAssetCategory category)
{
    if (operation != importOperation_ || operation->stop.stop_requested() || load.wasCancelled)
        return;
    importOperation_.reset();
    if (load.error)
        fail(*std::move(load.error));
    else if (!refuseWhileLocked()) {
        std::vector<WADAssetImport> imports;
        imports.reserve(load.transfers.size());
        for (WADAssetTransfer& transfer : load.transfers)
            imports.push_back({category, std::move(transfer.fileName), std::move(transfer.data)});
        importAssets(imports);
    }
    changed_();
}

void WADAssetsPanelState::importAssets(const std::vector<WADAssetImport>& imports)
{
    try {
        workspace_.edit([&](VexmoorMapDocument& document) { edits::importWADAssets(document, imports); });
    } catch (const Error& error) {
        return fail(error.what());
    }
    rebuildInventory();
    if (imports.empty()) {
        files().selectedPath.reset();
        files().scrollPath.reset();
        return;
    }
    const std::string path = info(imports.back().category).resourcePath(imports.back().fileName);
    files().selectedPath = path;
    files().scrollPath = path;
}

// Removing

void WADAssetsPanelState::requestRemovalOfSelection()
{
    const WADAssetNavigatorItem* item = selectedItem();
    if (renamingPath_ || !item)
        return;
    if (!canEditAssets()) {
        refuseWhileLocked();
        return;
    }
    if (!item->isPresent || item->isRuntimeRequired || item->directReferenceCount != 0)
        blockedRemovalItem_ = *item;
    else
        removalPath_ = item->asset.path;
}

std::string WADAssetsPanelState::removalTitle() const
{
    const std::optional<WADAssetEntry> entry = removalPath_ ? WADAssetEntry::make(*removalPath_, 0) : std::nullopt;
    return entry ? fmt::format("Remove {} from the WAD?", entry->name) : "Remove WAD Asset?";
}

void WADAssetsPanelState::confirmRemoval()
{
    const std::optional<std::string> taken = std::exchange(removalPath_, std::nullopt);
    if (!taken)
        return;
    const std::string& path = *taken;
    if (refuseWhileLocked())
        return;
    std::optional<std::size_t> position;
    const auto before = visibleItems();
    if (const auto found = std::ranges::find(before, path, [](const auto* item) { return item->asset.path; });
        found != before.end())
        position = found - before.begin();

    try {
        workspace_.edit([&](VexmoorMapDocument& document) { edits::removeWADAsset(document, path); });
    } catch (const Error& error) {
        return fail(error.what());
    }
    rebuildInventory();
    const auto after = visibleItems();
    if (position && !after.empty()) {
        const std::string& next = after[std::min(*position, after.size() - 1)]->asset.path;
        files().selectedPath = next;
        files().scrollPath = next;
    } else {
        files().selectedPath.reset();
    }
}

std::string WADAssetsPanelState::removalBlockTitle() const
{
    return blockedRemovalItem_ ? fmt::format("Can\u2019t Remove {}", blockedRemovalItem_->asset.name)
                               : "Can\u2019t Remove WAD Asset";
}

std::string WADAssetsPanelState::removalBlockReason() const
{
    if (!blockedRemovalItem_)
        return "This asset cannot be removed.";
    if (!blockedRemovalItem_->isPresent)
        return "This required file is not currently present in the WAD.";
    if (blockedRemovalItem_->isRuntimeRequired)
        return "This asset is required by the game runtime and cannot be removed.";
    const Int uses = blockedRemovalItem_->usageReferenceCount;
    return fmt::format("This asset is used in {} {}. Inspect its uses before changing the references.", uses,
                       uses == 1 ? "place" : "places");
}

void WADAssetsPanelState::showInfoForBlockedItem()
{
    const std::optional<WADAssetNavigatorItem> taken = std::exchange(blockedRemovalItem_, std::nullopt);
    if (!taken)
        return;
    const WADAssetNavigatorItem& item = *taken;
    cancelRename();
    select(item.asset.path);
    infoItem_ = item;
}

// Info

void WADAssetsPanelState::showInfoForSelection()
{
    if (const WADAssetNavigatorItem* item = selectedItem()) {
        const WADAssetNavigatorItem shown = *item;
        cancelRename();
        select(shown.asset.path);
        infoItem_ = shown;
    }
}

std::vector<WADAssetReference> WADAssetsPanelState::infoReferences() const
{
    if (!infoItem_)
        return {};
    return EditorAssetUsageIndex(workspace_.campaign()).references(infoItem_->asset.path, /*includingPlacements=*/true);
}

// Renaming

void WADAssetsPanelState::beginRename(const WADAssetNavigatorItem& item)
{
    if (refuseWhileLocked() || importOperation_ || renamingPath_ || !item.isPresent || item.isRuntimeRequired)
        return;
    const std::string path = item.asset.path;
    cancelRename();
    infoItem_.reset();
    select(path);
    renameStem_ = fs::path(lastComponent(path)).stem().string();
    renamingPath_ = path;
}

void WADAssetsPanelState::commitRename(const std::string& path)
{
    if (renamingPath_ != path || isCommittingRename_)
        return;
    if (documentEditingDisabled()) {
        cancelRename();
        fail(std::string(editingLockMessage));
        return;
    }
    isCommittingRename_ = true;
    const std::optional<WADAssetCategory> category = categoryForResourcePath(path);
    if (!category) {
        isCommittingRename_ = false;
        return fail(MapDocumentError::unmanagedWADAsset(path).what());
    }
    const std::string fileName = fmt::format("{}.{}", renameStem_, info(*category).fileExtension());
    const bool wasSelected = files().selectedPath == path;
    std::string newPath;
    try {
        newPath = workspace_.edit(
            [&](VexmoorMapDocument& document) { return edits::renameWADAsset(document, path, fileName); });
    } catch (const Error& error) {
        isCommittingRename_ = false;
        return fail(error.what());
    }
    rebuildInventory();
    cancelRename();
    if (wasSelected) {
        files().selectedPath = newPath;
        files().scrollPath = newPath;
    }
}

void WADAssetsPanelState::cancelRename()
{
    renamingPath_.reset();
    renameStem_.clear();
    isCommittingRename_ = false;
}

// Previewing

void WADAssetsPanelState::showPreview(const WADAssetNavigatorItem& item)
{
    const std::string path = item.asset.path;
    select(path);
    std::optional<Bytes> data = workspace_.document().wad().fileData(path);
    if (!data)
        return fail(MapDocumentError::unknownWADAsset(path).what());
    previewer_.show(*std::move(data), item);
}

// Revealing and errors

bool WADAssetsPanelState::reveal(const AssetRevealRequest::Target& target)
{
    if (target.kind != AssetRevealRequest::Target::Kind::image || !target.imagePath)
        return false;
    const std::string& path = target.imagePath->rawValue();
    if (std::ranges::find(inventory_, path, [](const auto& item) { return item.asset.path; }) == inventory_.end())
        return false;
    cancelRename();
    files().searchText.clear();
    files().filter = WADAssetFilter::all;
    files().expandedCategories.insert(WADAssetCategory::images);
    files().selectedPath = path;
    files().scrollPath = path;
    return true;
}

void WADAssetsPanelState::errorAlertDidClose()
{
    errorMessage_.reset();
}

}  // namespace vxm
