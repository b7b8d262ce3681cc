#include "Vexmoor_Editor/editor/libraries/personas/BehaviorTitles.h"

namespace vxm {
namespace {

/// The entry for `value` in a table with one for each case, in declaration order.
template <RawRepresentable Enum>
std::string_view entry(Enum value, const decltype(rawValueTable<Enum>)& table)
{
    return table[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view title(MapMobArchetype::Kind kind)
{
    return entry(kind, rawValueList("Mobile", "Turret"));
}

std::string_view title(MobInitialState state)
{
    return entry(state, rawValueList("Idle", "Patrol"));
}

std::string_view title(MobTargetLossBehavior behavior)
{
    return entry(behavior, rawValueList("Investigate", "Return to Post"));
}

std::string_view title(MobMovementStyle style)
{
    return entry(style, rawValueList("Cautious", "Ordinary", "Reckless"));
}

std::string_view title(MobRetreatPreference preference)
{
    return entry(preference, rawValueList("Never", "Reluctant", "Normal", "Eager"));
}

std::string_view title(MobRetreatManeuver maneuver)
{
    return entry(maneuver, rawValueList("Turn and Drive", "Reverse"));
}

std::string_view title(MapMobAIParameter parameter)
{
    return entry(parameter, rawValueList("Vision Distance", "Acquisition Delay", "Patrol Radius", "Patrol Dwell",
                                         "Give-Up Time", "Patrol Speed", "Chase Speed", "Standoff Distance",
                                         "Reverse Speed", "Vision Cone", "Turn Rate"));
}

std::string_view unit(MapMobAIParameter parameter)
{
    return entry(parameter, rawValueList("units", "sec", "units", "sec", "sec", "units/sec", "units/sec", "units",
                                         "units/sec", "°", "°/sec"));
}

}  // namespace vxm
