#pragma once

#include "Vexmoor_Editor/editor/libraries/common/FamilyTraits.h"
#include "Vexmoor_Editor/editor/libraries/common/LibraryList.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {

/// The rules of the library of tiles, mobs or powerups, without its widgets: what it lists, how its selection follows
/// the campaign, and what its buttons do. The search, the order and the selection themselves are the workspace's.
class Library {
public:
    /// What a request to reveal something leaves to the view.
    enum class Scroll { none, toSelection, toTop };

    template <class SortOrder>
    Library(Workspace& workspace, DefinitionFamily family, LibraryState<SortOrder>& state, LibraryEntrySource source)
        : Library(workspace, family, state, source, [&state] { return libraryOrder(state.sortOrder); })
    {
    }

    DefinitionFamily family() const { return family_; }
    LibrarySelection& state() const { return state_; }
    /// As of the last `settle`.
    const LibraryList& list() const { return list_; }

    /// Brings the list up to date, moves the selection off a definition that has just gone, and clears a search that
    /// hides a new selection.
    void settle();
    Scroll reveal(const AssetRevealRequest::Target& target);

    /// "3/10".
    std::string countText() const;
    /// What stands in for an empty list.
    std::optional<ui::EmptyState> emptyState() const;
    std::optional<std::size_t> selectedIndex() const;
    void select(std::size_t visibleIndex);

    // These do nothing without a selection, and throw what the document refuses.
    void duplicateSelected();
    void removeSelected();

private:
    Library(Workspace& workspace, DefinitionFamily family, LibrarySelection& state, LibraryEntrySource source,
            std::function<LibraryOrder()> order);

    void updateList();
    void selectFirst();
    void clearSearchThatHidesSelection();

    Workspace& workspace_;
    DefinitionFamily family_;
    LibrarySelection& state_;
    std::function<LibraryOrder()> order_;
    LibraryList list_;
    // As the last `settle` left them.
    VXMMap settledCampaign_;
    std::optional<Identifier> settledSelection_;
};

}  // namespace vxm
