#pragma once

#include "VXMMapCore/model/VXMMap.h"
#include "VXMMapCore/validation/ManagerMessage.h"

#include <span>

/// Every reason why a trigger, or a part of one, does not suit a level. `existingTriggers` are those it must not
/// collide with.
namespace vxm::MapTriggerValidation {

/// The issue of its ID, then those of its region, then those of its action.
MapTriggerValidationIssues issues(const MapTrigger& trigger, std::span<const MapTrigger> existingTriggers,
                                  const MapLevel& level, const VXMMap& map);
/// At most one issue a cell, row by row, and then whether the region hangs together.
MapTriggerValidationIssues regionIssues(const std::set<MapCell>& cells, std::span<const MapTrigger> existingTriggers,
                                        const MapLevel& level, const VXMMap& map);
/// At most one issue a spawn.
MapTriggerValidationIssues spawnIssues(std::span<const MapTriggerSpawn> spawns, const MapLevel& level,
                                       const VXMMap& map);
MapTriggerValidationIssues actionIssues(const MapTriggerAction& action, const MapLevel& level, const VXMMap& map);

}  // namespace vxm::MapTriggerValidation
