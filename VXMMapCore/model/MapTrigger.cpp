#include "VXMMapCore/model/MapTrigger.h"

#include "Platform/base/Text.h"

namespace vxm {

MapTriggerAction MapTriggerAction::enemySpawns(std::vector<MapTriggerSpawn> spawns)
{
    MapTriggerAction action;
    action.spawns_ = std::move(spawns);
    return action;
}

MapTriggerAction MapTriggerAction::managerMessage(std::string message)
{
    MapTriggerAction action;
    action.type_ = ActionType::managerMessage;
    action.message_ = std::move(message);
    return action;
}

bool MapTriggerAction::operator==(const MapTriggerAction& other) const
{
    return type_ == other.type_ && spawns_ == other.spawns_ && text::equal(message_, other.message_);
}

}  // namespace vxm
