#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

namespace vxm {

class Workspace;

/// The idle and fight music of every level, in the campaign's order.
class LevelMusicAssignmentsPanel : public ui::Form {
public:
    explicit LevelMusicAssignmentsPanel(Workspace& workspace);

private:
    void addLevelRows(ui::Form& form, const std::string& title, const Uuid& levelID);

    Workspace& workspace_;
    CompatibleFiles<WADMusicPath> tracks_;
};

}  // namespace vxm
