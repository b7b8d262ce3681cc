#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
#include "Vexmoor_Editor/editor/settings/SelectedRowPicker.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"

#include <QWidget>

namespace vxm {

class Workspace;

/// The idle and fight music of every level, in the campaign's order.
class LevelMusicAssignmentsPanel : public QWidget {
public:
    explicit LevelMusicAssignmentsPanel(Workspace& workspace);

private:
    /// One track of one level.
    struct Slot {
        Uuid levelID;
        std::size_t track = 0;
        bool operator==(const Slot&) const = default;
    };

    std::vector<ui::RowSection> levelSections();
    std::optional<WADMusicPath> stored(const Slot& slot) const;
    void followSelection();

    Workspace& workspace_;
    CompatibleFiles<WADMusicPath> tracks_;
    ui::RowList* list_;
    /// Only the selected track has a picker, over its row.
    std::optional<Slot> selected_;
    SelectedRowPicker picker_;
};

}  // namespace vxm
