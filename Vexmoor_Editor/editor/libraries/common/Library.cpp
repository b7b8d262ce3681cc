#include "Vexmoor_Editor/editor/libraries/common/Library.h"

#include "Platform/base/Text.h"

namespace vxm {

Library::Library(Workspace& workspace, DefinitionFamily family, LibrarySelection& state, LibraryEntrySource source,
                 std::function<LibraryOrder()> order)
    : workspace_(workspace),
      family_(family),
      state_(state),
      order_(std::move(order)),
      list_(family, source),
      settledCampaign_(workspace.campaign()),
      settledSelection_(state.selectedID)
{
    updateList();
}

void Library::settle()
{
    updateList();
    const VXMMap old = std::exchange(settledCampaign_, workspace_.campaign());
    const auto listIdentity = traits(family_).listIdentity;
    if (listIdentity(old) != listIdentity(settledCampaign_) && state_.selectedID && !list_.contains(*state_.selectedID))
        selectFirst();
    if (std::exchange(settledSelection_, state_.selectedID) != state_.selectedID)
        clearSearchThatHidesSelection();
}

Library::Scroll Library::reveal(const AssetRevealRequest::Target& target)
{
    if (target.kind == traits(family_).unusedTarget) {
        state_.unusedOnly = true;
        state_.searchText.clear();
        return Scroll::toTop;
    }

    updateList();
    if (target.kind != traits(family_).definitionTarget || !list_.contains(target.definitionID))
        return Scroll::none;
    state_.unusedOnly = false;
    state_.selectedID = target.definitionID;
    updateList();
    clearSearchThatHidesSelection();
    return Scroll::toSelection;
}

std::string Library::countText() const
{
    return fmt::format("{}/{}", list_.visible().size(), list_.entries().size());
}

std::optional<ui::EmptyState> Library::emptyState() const
{
    const FamilyTraits& family = traits(family_);
    if (!list_.visible().empty())
        return std::nullopt;
    if (list_.entries().empty())
        return ui::EmptyState{fmt::format("No {}s", family.noun), std::string(family.symbol)};
    if (state_.unusedOnly && text::isBlank(state_.searchText))
        return ui::EmptyState{fmt::format("No Unused {}s", family.noun), "checkmark.circle"};
    return ui::noSearchResults(state_.searchText);
}

std::optional<std::size_t> Library::selectedIndex() const
{
    return state_.selectedID ? list_.visibleIndex(*state_.selectedID) : std::nullopt;
}

void Library::select(std::size_t visibleIndex)
{
    state_.selectedID = list_.entries()[list_.visible()[visibleIndex]].id;
}

void Library::duplicateSelected()
{
    if (!state_.selectedID)
        return;
    state_.selectedID = workspace_.edit(
        [&](VexmoorMapDocument& document) { return traits(family_).duplicate(document, *state_.selectedID); });
}

void Library::removeSelected()
{
    if (!state_.selectedID)
        return;
    workspace_.edit([&](VexmoorMapDocument& document) { traits(family_).remove(document, *state_.selectedID); });
    updateList();
    selectFirst();
}

void Library::updateList()
{
    list_.update(workspace_.campaign(), state_.searchText, state_.unusedOnly, order_());
}

void Library::selectFirst()
{
    state_.selectedID = list_.entries().empty() ? std::nullopt : std::optional(list_.entries().front().id);
}

void Library::clearSearchThatHidesSelection()
{
    if (!state_.selectedID || selectedIndex())
        return;
    state_.searchText.clear();
    updateList();
}

}  // namespace vxm
