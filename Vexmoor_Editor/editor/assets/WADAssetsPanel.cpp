#include "Vexmoor_Editor/editor/assets/WADAssetsPanel.h"

#include "Vexmoor_Editor/editor/assets/WADAssetInfoView.h"
#include "Vexmoor_Editor/editor/assets/WADAssetPreviewWindow.h"
#include "Vexmoor_Editor/editor/assets/WADAssetTexts.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace vxm {
namespace {

using Items = std::shared_ptr<const std::vector<WADAssetNavigatorItem>>;
using Role = ui::AlertButton::Role;

constexpr QSize importerSize{760, 480};

/// Closing answers a dialog, which is an action of its own, so it waits until the refresh that asks for it is over.
void closeLater(QWidget* window)
{
    QMetaObject::invokeMethod(
        window,
        [window = QPointer<QWidget>(window)] {
            if (window)
                window->close();
        },
        Qt::QueuedConnection);
}

std::string rowActionTitle(WADAssetRowAction action)
{
    switch (action) {
    case WADAssetRowAction::preview: return "Preview";
    case WADAssetRowAction::showInfo: return "Show Asset Info";
    case WADAssetRowAction::rename: return "Rename";
    case WADAssetRowAction::remove: return "Remove from WAD";
    }
    return {};
}

/// Matches the extension in any letter case, so that a wrongly named file can be chosen and told why it is refused.
QString anyCasePattern(std::string_view extension)
{
    QString pattern = "*.";
    for (const char letter : extension)
        pattern += QString("[%1%2]").arg(QChar(letter).toLower()).arg(QChar(letter).toUpper());
    return pattern;
}

QFileDialog* openImporter(QWidget* origin, WADAssetCategory category)
{
    const WADAssetCategoryInfo& category_ = info(category);
    auto* dialog = new QFileDialog(origin->window(), toQString(fmt::format("Import {}", category_.title)));
    dialog->setOptions(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setLabelText(QFileDialog::Accept, "Import");
    dialog->setNameFilter(anyCasePattern(category_.fileExtension()));
    for (const char* name : {"fileTypeLabel", "fileTypeCombo"}) {
        if (auto* part = dialog->findChild<QWidget*>(name))
            part->hide();
    }
    if (auto* files = dialog->findChild<QTreeView*>("treeView")) {
        files->header()->setStretchLastSection(false);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (const int column : {1, 2, 3})
            files->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog->resize(ui::sizeOnScreen(origin->window(), importerSize));
    return dialog;
}

}  // namespace

WADAssetsPanel::WADAssetsPanel(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent),
      state_(workspace, [this] { ui::settle(this); }),
      thumbnails_(workspace.services().background, workspace.services().main, [this] { ui::settle(this); })
{
    list_ = new ui::RowList(ui::RowStyle::thumbnail, [this] { return sections_; });
    list_->setPlaceholder([this]() -> std::optional<ui::EmptyState> {
        if (!state_.visibleItems().empty() || state_.selectedItemOutsideFilter())
            return std::nullopt;
        if (!text::isBlank(state_.files().searchText)) {
            return ui::EmptyState{"No Results", "line.3.horizontal.decrease.circle",
                                  "No assets match \u2018" + state_.files().searchText + "\u2019."};
        }
        return ui::EmptyState{"No Assets Match This Filter",
                              state_.hasActiveQuery() ? "line.3.horizontal.decrease.circle" : "shippingbox",
                              "Choose another asset filter."};
    });
    list_->onKey(Qt::Key_Return, [this] { pressReturn(); });
    list_->onKey(Qt::Key_Enter, [this] { pressReturn(); });
    list_->onKey(Qt::Key_Space, [this] { pressSpace(); });
    list_->onKey(Qt::Key_Delete, [this] { state_.requestRemovalOfSelection(); });
    list_->onKey(Qt::Key_Backspace, [this] { state_.requestRemovalOfSelection(); });

    const ui::View search = ui::searchBox("Search Assets", ui::binding(state_.files().searchText));
    ui::setContent(this, ui::libraryPanel({.title = "Files",
                                           .count = [this] { return state_.countText(); },
                                           .errorTitle = std::string(WADAssetsPanelState::errorTitle),
                                           .actions = toolbarActions(),
                                           .filters = {search.grow()},
                                           .content = ui::View(list_).accessibleName("Assets")}));
}

WADAssetsPanel::~WADAssetsPanel()
{
    // These belong to the window, not to the page; they go silently, as the state removes the preview's copy.
    if (previewWindow_)
        previewWindow_->dismiss();
    if (importer_) {
        importer_->disconnect(this);
        importer_->deleteLater();
    }
}

std::vector<ui::View> WADAssetsPanel::toolbarActions()
{
    const ui::View busy = ui::activityIndicator().visibleIf([this] { return state_.isBusy(); });
    const ui::View infoButton = ui::iconButton("info.circle", "Asset Info", [this] { state_.showInfoForSelection(); })
                                    .help("Show asset details and uses")
                                    .enabledIf([this] { return state_.selectedItem() && !state_.renamingPath(); });
    infoButton_ = infoButton;
    return {busy, filterMenu(), importMenu(), infoButton};
}

ui::View WADAssetsPanel::filterMenu()
{
    const auto content = [this](ui::Menu& menu) {
        menu.item("Filter", {}).enabledIf(false);
        for (const WADAssetFilter filter : allCases<WADAssetFilter>()) {
            menu.item(std::string(title(filter)), [this, filter] { state_.files().filter = filter; })
                .symbol(std::string(systemImage(filter)))
                .checkedIf([this, filter] { return state_.files().filter == filter; });
        }
    };
    return ui::menuButton([this] { return std::string(systemImage(state_.files().filter)); }, "Filter Assets", content)
        .help([this] { return fmt::format("Filter Assets: {}", title(state_.files().filter)); });
}

ui::View WADAssetsPanel::importMenu()
{
    const auto content = [this](ui::Menu& menu) {
        for (const WADAssetCategory category : allCases<WADAssetCategory>()) {
            menu.item(fmt::format("Import {}\u2026", info(category).title),
                      [this, category] { state_.beginImport(category); })
                .symbol(std::string(info(category).systemImage));
        }
    };
    return ui::menuButton("plus", "Import Assets", content)
        .help([this] { return state_.importHelp(); })
        .enabledIf([this] { return state_.canImport(); });
}

// The list

void WADAssetsPanel::refresh()
{
    sections_ = makeSections();
    if (state_.files().scrollPath != scrolledPath_) {
        scrolledPath_ = state_.files().scrollPath;
        if (scrolledPath_) {
            if (const auto index = indexOf(*scrolledPath_))
                list_->scrollTo(*index, ui::ScrollAnchor::center);
        }
    }
    followPresentations();
}

std::vector<ui::RowSection> WADAssetsPanel::makeSections() const
{
    std::vector<ui::RowSection> sections;
    if (const WADAssetNavigatorItem* outside = state_.selectedItemOutsideFilter()) {
        const auto items = std::make_shared<const std::vector<WADAssetNavigatorItem>>(1, *outside);
        ui::RowSection section;
        section.title = "Selected \u00B7 Outside Filter";
        section.count = 1;
        section.selected = 0;
        addRowCommands(section, items);
        sections.push_back(std::move(section));
    }
    const std::vector<const WADAssetNavigatorItem*> visible = state_.visibleItems();
    for (const WADAssetCategory category : allCases<WADAssetCategory>()) {
        auto items = std::make_shared<std::vector<WADAssetNavigatorItem>>();
        for (const WADAssetNavigatorItem* item : visible) {
            if (item->asset.category == category)
                items->push_back(*item);
        }
        sections.push_back(categorySection(category, std::move(items)));
    }
    return sections;
}

ui::RowSection WADAssetsPanel::categorySection(WADAssetCategory category, const Items& items) const
{
    const WADAssetCategoryInfo& kind = info(category);
    ui::RowSection section;
    section.title = std::string(kind.title);
    section.symbol = std::string(kind.systemImage);
    section.help = std::string(dropHint(category));
    if (const std::size_t missing = state_.missingCount(category))
        section.accessories.push_back(
            {.symbol = "exclamationmark.triangle.fill", .tone = ui::Tone::warning, .help = missingFilesHelp(missing)});
    section.accessories.push_back({.text = state_.sectionCountText(category)});
    WADAssetsPanelState& state = const_cast<WADAssetsPanelState&>(state_);
    section.expanded = ui::binding([&state, category] { return state.isExpanded(category); },
                                   [&state, category](bool isExpanded) { state.setExpanded(category, isExpanded); });
    section.count = items->size();
    const auto selected = std::ranges::find(*items, state_.files().selectedPath,
                                            [](const auto& item) { return std::optional(item.asset.path); });
    if (selected != items->end())
        section.selected = selected - items->begin();

    if (const auto& renaming = state_.renamingPath()) {
        const auto renamed = std::ranges::find(*items, *renaming, [](const auto& item) { return item.asset.path; });
        if (renamed != items->end()) {
            const std::string& path = renamed->asset.path;
            const std::string folder = path.substr(0, path.rfind('/'));
            section.rename = ui::RowRename{
                .item = static_cast<std::size_t>(renamed - items->begin()),
                .fieldTitle = "Asset name",
                .prefix = folder.empty() || folder == "." ? std::string() : folder + "/",
                .suffix = fmt::format(".{}", kind.fileExtension()),
                .text = ui::binding(state.renameStem()),
                .commit = [&state, path] { state.commitRename(path); },
                .cancel = [&state] { state.cancelRename(); },
            };
        }
    }
    if (state_.canEditAssets()) {
        section.drop = [&state, category](const std::vector<std::string>& paths, std::size_t itemCount) {
            state.drop(category, {paths.begin(), paths.end()}, itemCount);
        };
    }
    addRowCommands(section, items);
    return section;
}

void WADAssetsPanel::addRowCommands(ui::RowSection& section, const Items& items) const
{
    WADAssetsPanelState& state = const_cast<WADAssetsPanelState&>(state_);
    section.row = [this, items](std::size_t index) { return row((*items)[index]); };
    section.select = [&state, items](std::size_t index) { state.select((*items)[index].asset.path); };
    section.contextMenu = [&state, items](std::size_t index, ui::Menu& menu) {
        const WADAssetNavigatorItem item = (*items)[index];
        const std::vector<WADAssetRowAction> actions = state.rowActions(item);
        for (const WADAssetRowAction action : actions) {
            if (action == WADAssetRowAction::remove)
                menu.separator();
            menu.item(rowActionTitle(action), [&state, action, item] { state.perform(action, item); });
        }
    };
}

ui::Row WADAssetsPanel::row(const WADAssetNavigatorItem& item) const
{
    ui::Row shown{.title = item.asset.name, .elidesMiddle = true};
    shown.symbol = std::string(info(item.asset.category).systemImage);
    if (item.asset.category == WADAssetCategory::images) {
        if (const std::optional<Bytes> data = state_.fileData(item.asset.path))
            shown.image = ui::toQImage(const_cast<WADAssetThumbnails&>(thumbnails_).thumbnail(*data));
    }
    const WADAssetRowStatus status = rowStatus(item);
    switch (status.kind) {
    case WADAssetRowStatus::Kind::missing:
        shown.accessories.push_back(
            {.symbol = "exclamationmark.triangle.fill", .tone = ui::Tone::warning, .help = status.help});
        break;
    case WADAssetRowStatus::Kind::runtimeRequired:
        shown.accessories.push_back({.symbol = "lock.fill", .help = status.help});
        break;
    case WADAssetRowStatus::Kind::unused:
    case WADAssetRowStatus::Kind::uses: shown.accessories.push_back({.text = status.text, .help = status.help}); break;
    }
    return shown;
}

std::optional<ui::ItemIndex> WADAssetsPanel::indexOf(const std::string& path) const
{
    const std::vector<const WADAssetNavigatorItem*> visible = state_.visibleItems();
    const std::size_t first = state_.selectedItemOutsideFilter() ? 1 : 0;
    for (const WADAssetCategory category : allCases<WADAssetCategory>()) {
        std::size_t position = 0;
        for (const WADAssetNavigatorItem* item : visible) {
            if (item->asset.category != category)
                continue;
            if (item->asset.path == path)
                return ui::ItemIndex{first + static_cast<std::size_t>(category), position};
            ++position;
        }
    }
    if (first == 1 && state_.selectedItemOutsideFilter()->asset.path == path)
        return ui::ItemIndex{0, 0};
    return std::nullopt;
}

void WADAssetsPanel::pressReturn()
{
    const WADAssetNavigatorItem* item = state_.selectedItem();
    if (!state_.renamingPath() && state_.canEditAssets() && item && item->isPresent && !item->isRuntimeRequired)
        state_.beginRename(*item);
}

void WADAssetsPanel::pressSpace()
{
    const WADAssetNavigatorItem* item = state_.selectedItem();
    if (!state_.renamingPath() && item && item->isPresent)
        state_.showPreview(*item);
}

void WADAssetsPanel::reveal(const AssetRevealRequest::Target& target)
{
    state_.reveal(target);
}

// What the state presents

void WADAssetsPanel::followPresentations()
{
    followImporter();
    followPreview();
    followError();
    followRemoval();
    followBlockedRemoval();
    followInfo();
}

void WADAssetsPanel::followError()
{
    const std::optional<std::string>& message = state_.errorMessage();
    if (message && message != shownError_)
        ui::showError(this, std::string(WADAssetsPanelState::errorTitle), *message,
                      [this] { state_.errorAlertDidClose(); });
    shownError_ = message;
}

void WADAssetsPanel::followImporter()
{
    if (state_.isImporting() && !importer_) {
        importer_ = openImporter(this, state_.importCategory());
        QObject::connect(importer_, &QDialog::finished, this, [this, dialog = importer_](int result) {
            std::optional<std::vector<std::filesystem::path>> chosen;
            if (result == QDialog::Accepted) {
                chosen.emplace();
                for (const QString& file : dialog->selectedFiles())
                    chosen->push_back(pathFromQString(file));
            }
            ui::perform(this, [this, chosen] { state_.importerDidClose(chosen); });
        });
        importer_->show();
    } else if (!state_.isImporting() && importer_ && importer_->isVisible()) {
        closeLater(importer_);
    }
}

void WADAssetsPanel::followRemoval()
{
    if (state_.removalPath() && !removalQuestion_) {
        ui::Alert question{
            .title = state_.removalTitle(),
            .message = "This removes the embedded copy from the WAD. The original source file is not affected.",
            .buttons = {{"Remove from WAD", [this] { state_.confirmRemoval(); }, Role::destructive},
                        {"Cancel", [this] { state_.cancelRemoval(); }, Role::cancel}},
            .kind = ui::AlertKind::warning,
            .dismissed = [this] { state_.cancelRemoval(); }};
        removalQuestion_ = ui::showAlert(this, std::move(question));
    } else if (!state_.removalPath() && removalQuestion_ && removalQuestion_->isVisible()) {
        closeLater(removalQuestion_);
    }
}

void WADAssetsPanel::followBlockedRemoval()
{
    if (state_.blockedRemovalItem() && !blockedRemovalNotice_) {
        ui::Alert notice{.title = state_.removalBlockTitle(),
                         .message = state_.removalBlockReason(),
                         .buttons = {{"Show Asset Info", [this] { state_.showInfoForBlockedItem(); }},
                                     {"Cancel", [this] { state_.dismissBlockedRemoval(); }, Role::cancel}},
                         .kind = ui::AlertKind::information,
                         .dismissed = [this] { state_.dismissBlockedRemoval(); }};
        blockedRemovalNotice_ = ui::showAlert(this, std::move(notice));
    }
}

void WADAssetsPanel::followInfo()
{
    if (const auto& item = state_.infoItem(); item && !infoPopover_) {
        auto* view = new WADAssetInfoView(state_, *item, thumbnails_, [this](const MapAssetUsage& usage) {
            actions::navigateToUsage(workspace(), usage);
        });
        infoPopover_ = ui::Popover::present(infoButton_, view, [this] { state_.closeInfo(); });
    } else if (!state_.infoItem() && infoPopover_ && infoPopover_->isVisible()) {
        closeLater(infoPopover_);
    }
}

void WADAssetsPanel::followPreview()
{
    const std::optional<WADAssetPreview>& preview = state_.preview();
    if (previewWindow_ && (!preview || previewWindow_->preview().file != preview->file)) {
        previewWindow_->dismiss();
        previewWindow_ = nullptr;
    }
    if (preview && !previewWindow_) {
        previewWindow_ =
            new WADAssetPreviewWindow(this, *preview, workspace().services().main, [this] { state_.closePreview(); });
        ui::refresh(previewWindow_);
        QRect frame = previewWindow_->geometry();
        frame.moveCenter(window()->geometry().center());
        previewWindow_->move(frame.topLeft());
        previewWindow_->show();
        previewWindow_->raise();
        previewWindow_->activateWindow();
    }
}

}  // namespace vxm
