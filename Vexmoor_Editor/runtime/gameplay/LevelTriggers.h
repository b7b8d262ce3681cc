#pragma once

#include "VXMMapCore/geometry/MapGrid.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/ResolvedEnemySpawn.h"

#include <unordered_map>
#include <variant>
#include <vector>

namespace vxm {

/// A trigger whose action is ready to run: the enemies that it brings in, or the text of its manager message.
struct ResolvedTrigger {
    Uuid id;
    std::variant<std::vector<ResolvedEnemySpawn>, std::string> action;
    bool hasFired = false;
};

/// Knows which of a level's triggers the tank has driven into.
class LevelTriggers {
public:
    /// A trigger that covers the start cell fires only once the tank has left it and come back.
    LevelTriggers(const PreparedCampaign& campaign, const MapLevel& level);
    LevelTriggers(const LevelTriggers&) = delete;
    LevelTriggers& operator=(const LevelTriggers&) = delete;

    /// Of all spawn triggers, fired or not.
    Int spawnCount() const;

    /// The trigger that fires now that the tank stands here, or null. Each fires once.
    const ResolvedTrigger* evaluate(MapCell tankCell);

private:
    ResolvedTrigger* triggerAt(MapCell cell) const;

    std::vector<ResolvedTrigger> triggers_;
    std::unordered_map<MapCell, ResolvedTrigger*> triggerByCell_;
    const ResolvedTrigger* previousTrigger_ = nullptr;
};

/// The descriptions of the rules that a manager message breaks; empty for a valid one.
std::string describeManagerMessageIssues(std::string_view text);

}  // namespace vxm
