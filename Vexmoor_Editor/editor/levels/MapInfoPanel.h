#pragma once

#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

namespace ui {
class Form;
}

/// The inspector's form for the level on the canvas: its size, contents, PAR time, messages, survivors and floor,
/// and the way into the level's sheets. Every change is one document operation; a refusal shows as a "Map Error".
class MapInfoPanel : public Page {
public:
    explicit MapInfoPanel(Workspace& workspace, QWidget* parent = nullptr);

    /// Powerups and keys; flags are neither pickups nor enemies.
    static Int pickupCount(const MapLevel& level);
    /// Placed mobs, and those that triggers spawn.
    static Int enemyCount(const MapLevel& level);

private:
    /// Exists whenever the form is shown.
    const MapLevel& level() const { return *workspace().currentLevel(); }

    void addSizeSection(ui::Form& form);
    void addTimingAndMessageSections(ui::Form& form);
    void addFloorSection(ui::Form& form);
};

}  // namespace vxm
