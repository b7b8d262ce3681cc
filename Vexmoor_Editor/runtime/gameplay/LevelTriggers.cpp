#include "Vexmoor_Editor/runtime/gameplay/LevelTriggers.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/validation/ManagerMessage.h"

#include <utility>

namespace vxm {
namespace {

ResolvedTrigger resolve(const MapTrigger& trigger, const PreparedCampaign& campaign)
{
    if (trigger.action.isManagerMessage()) {
        const std::string& message = trigger.action.message();
        if (const std::string issues = describeManagerMessageIssues(message); !issues.empty())
            fatal(fmt::format("Manager message trigger '{}' has invalid authored text: {}", trigger.id, issues));
        return {trigger.id, message};
    }

    const std::string source = fmt::format("trigger '{}' spawn", trigger.id);
    std::vector<ResolvedEnemySpawn> group;
    for (const MapTriggerSpawn& spawn : trigger.action.spawns())
        group.push_back(resolveEnemySpawn(campaign, spawn, source));
    if (group.empty())
        fatal(fmt::format("Enemy spawn trigger '{}' has no resolved enemy group", trigger.id));
    return {trigger.id, std::move(group)};
}

}  // namespace

LevelTriggers::LevelTriggers(const PreparedCampaign& campaign, const MapLevel& level)
{
    triggers_.reserve(level.triggers.size());  // the cells point into the list
    for (const MapTrigger& trigger : level.triggers) {
        if (std::ranges::find(triggers_, trigger.id, &ResolvedTrigger::id) != triggers_.end())
            fatal(fmt::format("Gameplay trigger ID '{}' was resolved more than once", trigger.id));
        triggers_.push_back(resolve(trigger, campaign));

        for (const MapCell cell : trigger.cells) {
            const auto [entry, isNew] = triggerByCell_.emplace(cell, &triggers_.back());
            if (!isNew) {
                fatal(fmt::format("Gameplay triggers '{}' and '{}' overlap at {},{}", entry->second->id, trigger.id,
                                  cell.x, cell.y));
            }
        }
    }
    previousTrigger_ = triggerAt(level.startCell);
}

Int LevelTriggers::spawnCount() const
{
    Int count = 0;
    for (const ResolvedTrigger& trigger : triggers_) {
        if (const auto* group = std::get_if<std::vector<ResolvedEnemySpawn>>(&trigger.action))
            count += std::ssize(*group);
    }
    return count;
}

const ResolvedTrigger* LevelTriggers::evaluate(MapCell tankCell)
{
    ResolvedTrigger* current = triggerAt(tankCell);
    const bool didEnter = std::exchange(previousTrigger_, current) != current && current;
    if (!didEnter || current->hasFired)
        return nullptr;
    current->hasFired = true;
    return current;
}

ResolvedTrigger* LevelTriggers::triggerAt(MapCell cell) const
{
    const auto* trigger = lookup(triggerByCell_, cell);
    return trigger ? *trigger : nullptr;
}

std::string describeManagerMessageIssues(std::string_view text)
{
    std::vector<std::string> descriptions;
    for (const MapTriggerValidationIssue& issue : MapTriggerValidation::validateManagerMessage(text))
        descriptions.push_back(issue.description());
    return fmt::format("{}", fmt::join(descriptions, " "));
}

}  // namespace vxm
