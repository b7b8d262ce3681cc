#pragma once

#include "VXMMapCore/geometry/LevelTerrain.h"
#include "VXMMapCore/validation/DefinitionIndex.h"
#include "VXMMapCore/validation/ManagerMessage.h"

namespace vxm {

/// Checks any number of triggers against one level, each at the cost of its own cells. It refers to its arguments.
class TriggerChecker {
public:
    TriggerChecker(const MapLevel& level, const DefinitionIndex& definitions, const LevelTerrain& terrain);

    /// From now on, triggers must not share this one's ID or cells.
    void addExisting(const MapTrigger& trigger);

    MapTriggerValidationIssues issues(const MapTrigger& trigger) const;
    MapTriggerValidationIssues regionIssues(const std::set<MapCell>& cells) const;
    MapTriggerValidationIssues spawnIssues(std::span<const MapTriggerSpawn> spawns) const;
    MapTriggerValidationIssues actionIssues(const MapTriggerAction& action) const;

private:
    std::optional<MapTriggerValidationIssue> regionCellIssue(MapCell cell) const;

    const MapLevel& level_;
    const DefinitionIndex& definitions_;
    const LevelTerrain& terrain_;
    std::unordered_set<Uuid> existingIDs_;
    std::unordered_map<MapCell, Uuid> owners_;
};

}  // namespace vxm
