#include "Vexmoor_Editor/editor/libraries/mobs/AIAdjustment.h"

#include "Vexmoor_Editor/editor/libraries/personas/BehaviorTitles.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <fmt/format.h>

namespace vxm {

AIAdjustment::AIAdjustment(const MapMobPersonaConfiguration& persona, const MapMobAIModifiers& modifiers,
                           MapMobAIParameter parameter)
    : parameter_(parameter),
      baseline_(persona.baseline(parameter)),
      effective_(modifiers.apply(persona, parameter)),
      storedPercentage_(modifiers.percentage(parameter))
{
}

bool AIAdjustment::isTunable(MapMobAIParameter parameter, MapMobArchetype::Kind archetype)
{
    return parameter != MapMobAIParameter::reverseSpeed && applies(parameter, archetype);
}

std::string AIAdjustment::effectiveValueText() const
{
    constexpr int fractionDigits = 3;
    const std::string change = fmt::format("{}{}%", percentage() > 0 ? "+" : "", percentage());
    if (!effective_)
        return change + " → Invalid";
    const std::string_view suffix = unit(parameter_);
    const std::string_view gap = suffix.starts_with("°") ? "" : " ";
    return fmt::format("{} → {}{}{}", change, ui::numberText(*effective_, fractionDigits), gap, suffix);
}

}  // namespace vxm
