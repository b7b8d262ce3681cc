#pragma once

#include "Vexmoor_Editor/editor/settings/CompatibleFiles.h"
#include "Vexmoor_Editor/editor/settings/HudItems.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The page of the manager message box and the HUD's symbols.
class GameplayPanel : public Page {
public:
    explicit GameplayPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    void addMessageBoxRows(ui::Form& form);
    void addHudItemRows(ui::Form& form, HudItem item);
    void setConfiguration(const GameplayConfiguration& configuration);

    CompatibleFiles<WADImagePath> messageBoxImages_;
    /// The key wall whose atlas shows the key's sprites; none shows the first.
    std::optional<Identifier> previewedKeyWallID_;
};

}  // namespace vxm
