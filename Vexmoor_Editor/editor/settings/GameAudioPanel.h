#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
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
    void addGroupRows(ui::Form& form);
    void revealSelectedAssignment();

    std::map<GameMusicRole, CompatibleFiles<WADMusicPath>> tracks_;
    ui::Form* assignments_ = nullptr;
    /// The pickers of the events shown now, by the ID of their target.
    std::map<std::string, QWidget*> assignmentPickers_;
    std::optional<std::string> revealedAssignmentID_;
};

}  // namespace vxm
