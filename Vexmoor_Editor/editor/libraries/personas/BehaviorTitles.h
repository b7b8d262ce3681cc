#pragma once

#include "VXMMapCore/model/MapMobAIParameter.h"

#include <string_view>

// What the editor calls the choices that make up an enemy's behaviour.
namespace vxm {

std::string_view title(MapMobArchetype::Kind kind);
std::string_view title(MobInitialState state);
std::string_view title(MobTargetLossBehavior behavior);
std::string_view title(MobMovementStyle style);
std::string_view title(MobRetreatPreference preference);
std::string_view title(MobRetreatManeuver maneuver);
std::string_view title(MapMobAIParameter parameter);
std::string_view unit(MapMobAIParameter parameter);

}  // namespace vxm
