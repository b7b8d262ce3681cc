#include "Vexmoor_Editor/editor/libraries/common/LibraryPage.h"

#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/libraries/common/AssetUsageReportSheet.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

namespace vxm {
namespace {

constexpr int minimumGridHeight = 140;

std::string lowercaseNoun(DefinitionFamily family)
{
    return text::lowercased(traits(family).noun);
}

}  // namespace

void LibraryPage::build(Description description)
{
    description_ = std::move(description);
    cards_ = new ui::CardGrid([this] { return std::vector{cardSection()}; });
    cards_->setPlaceholder([this] { return library_.emptyState(); });

    const std::string_view noun = traits(library_.family()).noun;
    const std::string title = fmt::format("{}s", noun);
    const ui::View content = ui::View(cards_).accessibleName(title).minimumSize(0, minimumGridHeight);
    ui::setContent(this, ui::libraryPanel({.title = title,
                                           .count = [this] { return library_.countText(); },
                                           .errorTitle = fmt::format("{} Error", noun),
                                           .actions = actionButtons(),
                                           .filters = filterControls(),
                                           .content = content}));
}

void LibraryPage::reveal(const AssetRevealRequest::Target& target)
{
    switch (library_.reveal(target)) {
    case Library::Scroll::toSelection: return cards_->scrollToSelection(ui::ScrollAnchor::center);
    case Library::Scroll::toTop: return cards_->scrollTo({0, 0}, ui::ScrollAnchor::top);
    case Library::Scroll::none: return;
    }
}

std::vector<ui::View> LibraryPage::actionButtons()
{
    const std::string_view noun = traits(library_.family()).noun;
    const std::string lowercase = lowercaseNoun(library_.family());
    const auto hasSelection = [this] { return library_.state().selectedID.has_value(); };
    return {description_.addButton, duplicateButton(),
            ui::iconButton("pencil", fmt::format("Edit {}", noun), [this] { editSelected(); })
                .help("Edit selected " + lowercase)
                .enabledIf(hasSelection),
            ui::iconButton("list.bullet.rectangle", fmt::format("Show {} Uses", noun), [this] { showUsesOfSelected(); })
                .help("Show every use and replace references")
                .enabledIf(hasSelection),
            ui::iconButton("trash", fmt::format("Remove {}", noun), [this] { library_.removeSelected(); })
                .help("Remove selected " + lowercase)
                .enabledIf(hasSelection)};
}

ui::View LibraryPage::duplicateButton()
{
    const auto help = [this] {
        return description_.duplicateObstacle().value_or("Duplicate selected " + lowercaseNoun(library_.family()));
    };
    const auto isPossible = [this] {
        const std::optional<Identifier>& id = library_.state().selectedID;
        return id && !description_.duplicateObstacle() &&
               (!description_.duplicateNeedsDefinition || library_.list().contains(*id));
    };
    const std::string title = fmt::format("Duplicate {}", traits(library_.family()).noun);
    return ui::iconButton("plus.square.on.square", title, [this] { library_.duplicateSelected(); })
        .help(help)
        .enabledIf(isPossible);
}

std::vector<ui::View> LibraryPage::filterControls()
{
    const std::string lowercase = lowercaseNoun(library_.family());
    const auto listOrders = [this](ui::Menu& menu) {
        menu.item("Sort", {}).enabledIf(false);
        menu.choices(sortOptions_);
    };
    const ui::View sortMenu = ui::menuButton(
        "arrow.up.arrow.down", [this] { return "Sort by " + sortTitle(); }, listOrders);
    return {ui::searchBox(fmt::format("Search {}s", lowercase), library_.state().searchText).grow(),
            sortMenu.help([this] { return "Sort by " + text::lowercased(sortTitle()); }),
            ui::toggleButton("Unused Only", library_.state().unusedOnly)
                .help(fmt::format("Show {} definitions not used by any level", lowercase))};
}

ui::CardSection LibraryPage::cardSection()
{
    const LibraryList& list = library_.list();
    ui::CardSection section;
    section.count = list.visible().size();
    section.selected = library_.selectedIndex();
    section.detailLines = description_.detailLines;
    section.card = [this, &list](std::size_t index) {
        return description_.card(list.campaign(), list.visible()[index]);
    };
    section.select = [this](std::size_t index) { library_.select(index); };
    section.open = [this](std::size_t index) {
        library_.select(index);
        editSelected();
    };
    return section;
}

std::string LibraryPage::sortTitle() const
{
    const ui::Options::Snapshot orders = sortOptions_.read();
    return (*orders.items)[static_cast<std::size_t>(orders.current)].title;
}

void LibraryPage::editSelected()
{
    if (const std::optional<Identifier> id = library_.state().selectedID)
        description_.edit(*id);
}

void LibraryPage::showUsesOfSelected()
{
    if (const std::optional<Identifier> id = library_.state().selectedID) {
        AssetUsageReportSheet::present(
            this, workspace(), {library_.family(), *id},
            [&workspace = workspace()](const MapAssetUsage& usage) { actions::navigateToUsage(workspace, usage); });
    }
}

}  // namespace vxm
