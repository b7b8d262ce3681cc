#pragma once

#include "Vexmoor_Editor/runtime/world/Terrain.h"
#include "Vexmoor_Editor/runtime/world/walls/BreachPanelFlickerSection.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace vxm {

/// The wall cells that the player can shoot open, and the flicker that gives them away.
class BreachPanels {
public:
    BreachPanels(const WorldContext& context, Terrain& terrain);

    /// The closed panel that took part in the contact.
    std::optional<MapCell> panelIn(const PhysicsContact& contact) const;

    void advanceBreachPanelFlicker(double elapsed);
    /// Takes a closed panel out of the terrain and dissolves it along the impact.
    void open(MapCell cell, Vector impactVelocity);

private:
    const WorldContext& context_;
    Terrain& terrain_;
    std::unordered_map<const Node*, MapCell> breachPanelCellByNode_;
    std::vector<BreachPanelFlickerSection> breachPanelFlickerSections_;
};

}  // namespace vxm
