#pragma once

#include "Vexmoor_Editor/editor/libraries/common/Library.h"
#include "Vexmoor_Editor/editor/widgets/collections/CardGrid.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The page of a library of tiles, mobs or powerups: a header with its actions, a filter bar and a grid of cards.
/// A subclass calls `build` in its constructor.
class LibraryPage : public Page {
public:
    /// What one library has of its own.
    struct Description {
        /// The header's first button.
        ui::View addButton;
        /// The card of the definition at this position in the campaign's list.
        std::function<ui::Card(const VXMMap&, std::size_t position)> card;
        /// The lines below a card's title.
        int detailLines = 1;
        /// Presents the definition's sheet, or throws for an ID that names none.
        std::function<void(Identifier)> edit;
        /// Why the selected definition cannot be duplicated; it takes the place of the button's help.
        ui::Problem duplicateObstacle{};
        /// Leaves Duplicate disabled for a selection that names no definition.
        bool duplicateNeedsDefinition = false;
    };

protected:
    template <class SortOrder>
    LibraryPage(Workspace& workspace, DefinitionFamily family, LibraryState<SortOrder>& state,
                LibraryEntrySource source, QWidget* parent)
        : Page(workspace, parent),
          library_(workspace, family, state, source),
          sortOptions_(state.sortOrder, sortChoices<SortOrder>())
    {
    }

    void build(Description description);

private:
    template <class SortOrder>
    static std::vector<ui::Choice<SortOrder>> sortChoices()
    {
        std::vector<ui::Choice<SortOrder>> choices;
        for (const SortOrder order : allCases<SortOrder>())
            choices.push_back({order, std::string(rawValue(order))});
        return choices;
    }

    void settle() override { library_.settle(); }
    void reveal(const AssetRevealRequest::Target& target) override;

    std::vector<ui::View> actionButtons();
    ui::View duplicateButton();
    std::vector<ui::View> filterControls();
    ui::CardSection cardSection();
    std::string sortTitle() const;
    void editSelected();
    void showUsesOfSelected();

    Library library_;
    ui::Options sortOptions_;
    Description description_;
    ui::CardGrid* cards_ = nullptr;
};

}  // namespace vxm
