#include "VXMMapCore/validation/MapTriggerValidation.h"

#include "VXMMapCore/validation/TriggerChecker.h"

namespace vxm::MapTriggerValidation {

namespace {

/// A checker, with all that it refers to, for a single question.
struct OwnedChecker {
    OwnedChecker(const MapLevel& level, const VXMMap& map, std::span<const MapTrigger> existingTriggers = {})
        : definitions(map), terrain(level, definitions.tiles), checker(level, definitions, terrain)
    {
        for (const MapTrigger& trigger : existingTriggers)
            checker.addExisting(trigger);
    }

    DefinitionIndex definitions;
    LevelTerrain terrain;
    TriggerChecker checker;
};

}  // namespace

MapTriggerValidationIssues issues(const MapTrigger& trigger, std::span<const MapTrigger> existingTriggers,
                                  const MapLevel& level, const VXMMap& map)
{
    return OwnedChecker(level, map, existingTriggers).checker.issues(trigger);
}

MapTriggerValidationIssues regionIssues(const std::set<MapCell>& cells, std::span<const MapTrigger> existingTriggers,
                                        const MapLevel& level, const VXMMap& map)
{
    return OwnedChecker(level, map, existingTriggers).checker.regionIssues(cells);
}

MapTriggerValidationIssues spawnIssues(std::span<const MapTriggerSpawn> spawns, const MapLevel& level,
                                       const VXMMap& map)
{
    return OwnedChecker(level, map).checker.spawnIssues(spawns);
}

MapTriggerValidationIssues actionIssues(const MapTriggerAction& action, const MapLevel& level, const VXMMap& map)
{
    return OwnedChecker(level, map).checker.actionIssues(action);
}

}  // namespace vxm::MapTriggerValidation
