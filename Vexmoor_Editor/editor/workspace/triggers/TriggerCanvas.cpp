#include "Vexmoor_Editor/editor/workspace/triggers/TriggerCanvas.h"

namespace vxm {

TriggerCanvasOverview::TriggerCanvasOverview(const MapLevel& level)
{
    for (const MapTrigger& trigger : level.triggers) {
        regionCells.insert(trigger.cells.begin(), trigger.cells.end());
        for (std::size_t index = 0; const MapTriggerSpawn& spawn : trigger.action.spawns()) {
            const auto handle = TriggerSpawnHandle::existing(trigger.id, index++);
            spawns.push_back({handle, spawn.mobID, spawn.cell, spawn.facing, static_cast<Int>(index)});
        }
    }
}

}  // namespace vxm
