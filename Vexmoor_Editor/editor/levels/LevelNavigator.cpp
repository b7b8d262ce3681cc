#include "Vexmoor_Editor/editor/levels/LevelNavigator.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/levels/LevelSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <QScrollBar>

#include <fmt/format.h>

namespace vxm {
namespace {

using Category = LevelNavigatorStatus::DiagnosticCategory;

constexpr std::array filters{LevelFilter::all, LevelFilter::needsAttention, LevelFilter::briefings};

}  // namespace

LevelNavigator::LevelNavigator(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent),
      model_(workspace),
      list_(new ui::RowList(ui::RowStyle::compact, [this] { return sections(); }))
{
    list_->setAccessibleName("Levels");
    headerControls_ = headerControls();
    headerControls_->setParent(list_->viewport());
    list_->setSurface(ui::Surface::window);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followScrolling(); });
    const ui::View search = new ui::EditorPaneSearchField("Search Levels", workspace.levelList.searchText);
    ui::setContent(this, ui::surface(ui::Surface::window,
                                     ui::column({search, ui::View(list_).grow(), commandBar()}, {.spacing = 0})));
}

void LevelNavigator::settle()
{
    model_.settle();
    // Coming back to the list finds it where it was left; later, the list follows the selection.
    const std::optional<Uuid> selection = model_.selectedLevelID();
    if (!std::exchange(hasScrolled_, true)) {
        const auto target = workspace().levelList.scrollID.and_then([this](const Uuid& id) { return rowOf(id); });
        if (target)
            list_->scrollTo(*target, ui::ScrollAnchor::center);
        else
            list_->scrollToSelection(ui::ScrollAnchor::center);
    } else if (selection != shownSelection_) {
        list_->scrollToSelection(ui::ScrollAnchor::nearest);
    }
    shownSelection_ = selection;
}

std::optional<ui::ItemIndex> LevelNavigator::rowOf(const Uuid& levelID) const
{
    const std::size_t section = model_.selectedLevelOutsideFilter() ? 1 : 0;
    const std::vector<IndexedLevel> visible = model_.visibleLevels();
    const IndexedLevel* found = findFirst(visible, [&](const IndexedLevel& entry) { return entry.id() == levelID; });
    return found ? std::optional(ui::ItemIndex{section, static_cast<std::size_t>(found - visible.data())})
                 : std::nullopt;
}

void LevelNavigator::followScrolling()
{
    if (!list_->isVisible())
        return;
    const auto index = list_->itemAt(list_->viewport()->rect().center());
    if (!index || index->section >= list_->sections().size())
        return;
    const bool isLevelSection = index->section + 1 == list_->sections().size();
    const std::vector<IndexedLevel> visible = model_.visibleLevels();
    if (isLevelSection && index->item < visible.size())
        workspace().levelList.scrollID = visible[index->item].id();
}

std::vector<ui::RowSection> LevelNavigator::sections()
{
    std::vector<ui::RowSection> shown;
    if (const auto outside = model_.selectedLevelOutsideFilter())
        shown.push_back(outsideFilterSection(*outside));
    shown.push_back(levelSection());
    return shown;
}

ui::RowSection LevelNavigator::outsideFilterSection(const IndexedLevel& entry)
{
    ui::RowSection section;
    section.title = "Current · Outside Filter";
    section.count = 1;
    section.selected = 0;
    section.row = [this, entry](std::size_t) { return levelRow(entry); };
    section.select = [this, entry](std::size_t) { workspace().navigate(EditorDestination::level(entry.id())); };
    section.contextMenu = [this, entry](std::size_t, ui::Menu& menu) { addContextMenu(menu, entry); };
    return section;
}

ui::RowSection LevelNavigator::levelSection()
{
    const auto visible = std::make_shared<const std::vector<IndexedLevel>>(model_.visibleLevels());
    ui::RowSection section;
    section.title = model_.headerTitle();
    section.controls = headerControls_;
    section.count = visible->size();
    if (const auto selection = model_.selectedLevelID()) {
        if (const IndexedLevel* found =
                findFirst(*visible, [&](const auto& entry) { return entry.id() == *selection; }))
            section.selected = static_cast<std::size_t>(found - visible->data());
    }
    section.emptyText = model_.emptyText();
    section.emptySymbol = model_.emptySymbol();
    section.row = [this, visible](std::size_t index) { return levelRow((*visible)[index]); };
    section.select = [this, visible](std::size_t index) {
        workspace().navigate(EditorDestination::level((*visible)[index].id()));
    };
    section.contextMenu = [this, visible](std::size_t index, ui::Menu& menu) {
        addContextMenu(menu, (*visible)[index]);
    };
    if (model_.canReorder() && !model_.documentEditingDisabled()) {
        section.move = [this](std::size_t from, std::size_t toOffset) { model_.reorderLevels({from}, toOffset); };
    }
    return section;
}

ui::Row LevelNavigator::levelRow(const IndexedLevel& entry) const
{
    const LevelNavigatorStatus status = model_.status(*entry.level);
    // Every row keeps the glyph's room, so that no title moves when a level gains or loses its glyph.
    ui::Row shown{.title = fmt::format("Level {}", entry.ordinal), .reservesSymbolSpace = true};
    if (status.diagnosticCategory != Category::ready) {
        shown.symbol = status.diagnosticSystemImage;
        shown.symbolTone = status.diagnosticCategory == Category::error ? ui::Tone::error : ui::Tone::warning;
        shown.symbolHelp = status.diagnosticLabel;
    }
    if (entry.level->briefingText)
        shown.accessories.push_back({.symbol = "text.quote", .help = "Has Briefing Text"});
    return shown;
}

void LevelNavigator::addContextMenu(ui::Menu& menu, const IndexedLevel& entry)
{
    const Uuid id = entry.id();
    const bool isDisabled = model_.documentEditingDisabled();
    menu.item("Duplicate", [this, id] { model_.duplicate(id); }).enabledIf(!isDisabled);
    menu.item("Move to Position…", [this, id] { beginMove(id); }).enabledIf(!isDisabled);
    menu.item("Edit Briefing Text…", [this, id] { editBriefing(document().level(id)); }).enabledIf(!isDisabled);
    menu.separator();
    menu.item("Delete", [this, id] { model_.deleteLevel(id); }).enabledIf(!isDisabled && model_.canDelete());
}

ui::View LevelNavigator::headerControls()
{
    LevelListState& list = workspace().levelList;
    const auto filterMenu = ui::menuButton([&list] { return std::string(symbol(list.filter)); }, "Filter Levels",
                                           [&list](ui::Menu& menu) {
                                               std::vector<ui::Choice<LevelFilter>> choices;
                                               choices.reserve(filters.size());
                                               for (const LevelFilter filter : filters)
                                                   choices.push_back({filter, title(filter), symbol(filter)});
                                               menu.choices({list.filter, choices});
                                           });
    filterMenu.help([&list] { return fmt::format("Filter Levels: {}", title(list.filter)); });
    const ui::View add = ui::iconButton("plus", "Add Level", [this] { model_.addLevel(); }).enabledIf([this] {
        return !model_.documentEditingDisabled();
    });
    return ui::row({filterMenu, add}, {.spacing = 2});
}

ui::View LevelNavigator::commandBar()
{
    const ui::Condition canEdit = [this] {
        return !model_.documentEditingDisabled() && model_.selectedLevel() != nullptr;
    };
    const auto button = [&](const char* symbol, const char* title, std::function<void(const Uuid&)> command) {
        return ui::iconButton(symbol, title,
                              [this, command = std::move(command)] { model_.withSelectedLevelID(command); })
            .enabledIf(canEdit);
    };
    const ui::View bar = ui::row(
        {button("plus.square.on.square", "Duplicate Selected Level", [this](const Uuid& id) { model_.duplicate(id); }),
         button("text.quote", "Edit Briefing Text", [this](const Uuid& id) { editBriefing(document().level(id)); }),
         button("arrow.up.arrow.down", "Move Selected Level to Position", [this](const Uuid& id) { beginMove(id); }),
         button("trash", "Delete Selected Level", [this](const Uuid& id) { model_.deleteLevel(id); })
             .enabledIf([this, canEdit] { return canEdit() && model_.canDelete(); }),
         ui::spacer()},
        {.spacing = 10, .margins = ui::inset(8)});
    return ui::column({ui::divider(), bar}, {.spacing = 0}).visibleIf([this] {
        return workspace().destination().isLevel();
    });
}

void LevelNavigator::editBriefing(const MapLevel* level)
{
    if (level)
        EditBriefingSheet::present(this, workspace(), *level);
}

void LevelNavigator::beginMove(const Uuid& levelID)
{
    const std::optional<LevelMoveRequest> request = model_.beginMove(levelID);
    if (!request)
        return;
    Workspace& workspace = this->workspace();
    MoveLevelSheet::present(
        this, *request, [&workspace] { return static_cast<Int>(workspace.campaign().levels.size()); },
        [&workspace, levelID](Int position) { LevelNavigatorModel(workspace).moveLevel(levelID, position); });
}

}  // namespace vxm
