#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
#include "Vexmoor_Editor/editor/settings/SelectedRowPicker.h"
#include "Vexmoor_Editor/editor/settings/SoundEffectAssignmentGroup.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

#include <map>

namespace vxm {

/// The page of the campaign's audio, in three sections: the menu and drone music, each level's music, and which sound
/// effect each event of the game plays.
class GameAudioPanel : public Page {
public:
    using Section = GameAudioSection;

    explicit GameAudioPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    void refresh() override;

    ui::View gameMusic();
    ui::View soundEffects();
    std::vector<ui::RowSection> assignmentSections();
    void regroup();
    /// Makes the picker of the selected event, unless it has it.
    void followSelectedAssignment();
    void revealSelectedAssignment();

    std::map<GameMusicRole, CompatibleFiles<WADMusicPath>> tracks_;
    ui::RowList* assignments_ = nullptr;
    /// The events as they were grouped for the mobs and powerups of `groupedMap_`.
    std::vector<SoundEffectAssignmentGroup> groups_;
    std::optional<VXMMap> groupedMap_;
    /// Where each event lies in `groups_`, by the ID of its target.
    std::map<std::string, ui::ItemIndex> places_;
    SelectedRowPicker picker_;
    std::optional<std::string> revealedAssignmentID_;
};

}  // namespace vxm
