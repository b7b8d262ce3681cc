#include "Vexmoor_Editor/editor/libraries/mobs/MobFormInput.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/model/MapUnits.h"

namespace vxm {
namespace {

constexpr double widestSpread = 45;

void check(bool holds, const std::string& message)
{
    if (!holds)
        throw MobFormError(message);
}

/// A huge value is finite as typed but not once snapped, so it is the result that is tested.
double snappedValue(double value, const std::string& field)
{
    const double snapped = MapUnits::roundedToPointGrid(value);
    check(std::isfinite(snapped), field + " must be a finite number of units.");
    check(snapped > 0, field + " must be greater than zero after snapping to the nearest 1/16 unit.");
    return snapped;
}

MapMobDefinitionConfiguration validatedConfiguration(const MobFormInput& form)
{
    check(form.hitPoints >= 1, "Hit points must be 1 or greater.");
    const double firingRange = snappedValue(form.firingRange, "Firing range");
    check(std::isfinite(form.fireInterval) && form.fireInterval > 0,
          "Fire interval must be a finite number of seconds greater than zero.");
    check(form.spreadDegrees >= 0 && form.spreadDegrees <= widestSpread, "Spread must be between 0 and 45 degrees.");
    const double hitboxRadius = snappedValue(form.hitboxRadius, "Hitbox radius");
    return {form.archetype, form.hitPoints, firingRange, form.fireInterval, form.spreadDegrees, hitboxRadius};
}

MapMobConfiguration effectiveConfiguration(const MobFormValues& values, const MapMobPersona& persona)
{
    const MapMob preview{.id = "mob-form-preview",
                         .displayName = "Mob Form Preview",
                         .imagePath = WADImagePath::fromLeafName("mob-form-preview.png"),
                         .personaID = values.personaID,
                         .aiModifiers = values.aiModifiers,
                         .configuration = values.configuration};
    return preview.resolvedConfiguration(persona);
}

void checkEffective(const MapMobConfiguration& effective)
{
    check(effective.firingRange <= effective.visionDistance,
          "Firing range must not exceed the effective vision distance.");
    if (const auto& mobile = effective.archetype.mobile) {
        check(mobile->standoffDistance < effective.firingRange,
              "Effective standoff distance must be less than firing range.");
        check(mobile->visionConeDegrees >= 1 && mobile->visionConeDegrees <= 360,
              "Effective vision cone must be between 1 and 360 degrees.");
    }
}

}  // namespace

MobFormInput::MobFormInput(const MapMob& mob)
    : x(mob.x),
      y(mob.y),
      archetype(mob.configuration.archetype),
      personaID(mob.personaID),
      aiModifiers(mob.aiModifiers),
      hitPoints(mob.configuration.hitPoints),
      firingRange(mob.configuration.firingRange),
      fireInterval(mob.configuration.fireInterval),
      spreadDegrees(mob.configuration.spreadDegrees),
      hitboxRadius(mob.configuration.hitboxRadius),
      soundEffects(mob.soundEffects)
{
}

MobFormInput MobFormInput::newMobDefault(Personas personas)
{
    MobFormInput form;
    if (!personas.empty()) {
        form.personaID = personas.front().id;
        form.archetype = personas.front().configuration.archetype.kind();
    }
    return form;
}

bool MobFormInput::isCompatible(const MapMobPersona& persona) const
{
    return persona.configuration.archetype.kind() == archetype;
}

const MapMobPersona* MobFormInput::firstCompatiblePersona(Personas personas) const
{
    return findFirst(personas, [&](const MapMobPersona& persona) { return isCompatible(persona); });
}

const MapMobPersona* MobFormInput::selectedPersona(Personas personas) const
{
    return findFirst(personas,
                     [&](const MapMobPersona& persona) { return persona.id == personaID && isCompatible(persona); });
}

void MobFormInput::setPersona(std::optional<Identifier> id)
{
    personaID = id;
    aiModifiers.removeAll();
}

void MobFormInput::followArchetype(Personas personas)
{
    if (selectedPersona(personas))
        return;
    const MapMobPersona* first = firstCompatiblePersona(personas);
    setPersona(first ? std::optional(first->id) : std::nullopt);
}

MobFormValues MobFormInput::validated(Personas personas) const
{
    const auto* persona = findFirst(personas, [&](const MapMobPersona& each) { return each.id == personaID; });
    check(persona != nullptr, "Select a persona.");
    check(isCompatible(*persona), "Select a persona compatible with the mob archetype.");
    MobFormValues values{x, y, *personaID, aiModifiers, validatedConfiguration(*this), soundEffects};
    checkEffective(effectiveConfiguration(values, *persona));
    return values;
}

std::optional<std::string> MobFormInput::validationMessage(Personas personas) const
{
    try {
        validated(personas);
        return std::nullopt;
    } catch (const Error& error) {
        return error.what();
    }
}

}  // namespace vxm
