#pragma once

#include "Vexmoor_Editor/editor/levels/LevelNavigatorModel.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The list of the campaign's levels beside the level page: searched by number, filtered, marked with each level's
/// findings, and the place to add, duplicate, move, reorder and delete levels.
class LevelNavigator : public Page {
public:
    explicit LevelNavigator(Workspace& workspace, QWidget* parent = nullptr);

    const LevelNavigatorModel& model() const { return model_; }

private:
    void settle() override;

    std::vector<ui::RowSection> sections();
    ui::RowSection outsideFilterSection(const IndexedLevel& entry);
    ui::RowSection levelSection();
    ui::Row levelRow(const IndexedLevel& entry) const;
    void addContextMenu(ui::Menu& menu, const IndexedLevel& entry);
    ui::View headerControls();
    ui::View commandBar();

    void editBriefing(const MapLevel* level);
    void beginMove(const Uuid& levelID);
    /// Where a level's row is in the sections as they will next be shown.
    std::optional<ui::ItemIndex> rowOf(const Uuid& levelID) const;
    void followScrolling();

    LevelNavigatorModel model_;
    ui::RowList* list_;
    /// Made once: the header of the level section takes it over.
    QWidget* headerControls_ = nullptr;
    /// The selection that the list last scrolled to.
    std::optional<Uuid> shownSelection_;
    bool hasScrolled_ = false;
};

}  // namespace vxm
