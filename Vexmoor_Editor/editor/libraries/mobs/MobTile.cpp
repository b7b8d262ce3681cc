#include "Vexmoor_Editor/editor/libraries/mobs/MobTile.h"

#include "Platform/qt/Strings.h"
#include "VXMMapCore/model/MapError.h"
#include "Vexmoor_Editor/editor/libraries/personas/BehaviorTitles.h"
#include "Vexmoor_Editor/editor/workspace/Sprites.h"

#include <QLocale>

namespace vxm {
namespace {

/// As running text has it, with the locale's grouping, and without the noise that a percentage leaves.
std::string speedText(double speed)
{
    constexpr int fractionDigits = 6;
    const double rounded = QString::number(speed, 'f', fractionDigits).toDouble();
    return fromQString(QLocale().toString(rounded, 'f', QLocale::FloatingPointShortest));
}

std::optional<MapMobArchetype> resolvedArchetype(const MapMob& mob, const MapMobPersona* persona)
{
    try {
        return persona ? std::optional(mob.resolvedConfiguration(*persona).archetype) : std::nullopt;
    } catch (const MapError&) {
        return std::nullopt;
    }
}

std::string behaviorText(const MapMob& mob, const MapMobPersona* persona)
{
    const std::optional<MapMobArchetype> archetype = resolvedArchetype(mob, persona);
    if (!archetype)
        return "Persona unavailable";
    const auto& mobile = archetype->mobile;
    if (!mobile)
        return persona->displayName + " · Turret";
    return fmt::format("{} · {} · Retreat {} · Patrol {} · Chase {}", persona->displayName,
                       title(mobile->movementStyle), title(mobile->retreatPreference), speedText(mobile->patrolSpeed),
                       speedText(mobile->chaseSpeed));
}

}  // namespace

std::string personaSummary(const MapMob& mob, const MapMobPersona* persona)
{
    return fmt::format("{} · HP {}", behaviorText(mob, persona), mob.configuration.hitPoints);
}

ui::Card mobCard(const VexmoorMapDocument& document, const MapMob& mob)
{
    return {.title = mob.displayName,
            .details = {fmt::format("{} {},{}", mob.imagePath.leafName(), mob.x, mob.y),
                        personaSummary(mob, document.campaign().persona(mob.personaID))},
            .image = spriteImage(document, mob)};
}

}  // namespace vxm
