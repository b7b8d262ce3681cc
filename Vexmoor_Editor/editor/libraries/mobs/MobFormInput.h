#pragma once

#include "Vexmoor_Editor/editor/document/edits/MobEdits.h"

#include <span>

namespace vxm {

/// A rule of the mob form that its input breaks.
class MobFormError : public Error {
public:
    using Error::Error;
};

/// A mob as it is being edited, apart from its image and its name.
struct MobFormInput {
    using Personas = std::span<const MapMobPersona>;

    Int x = 0;
    Int y = 0;
    MapMobArchetype::Kind archetype = MapMobArchetype::Kind::mobile;
    std::optional<Identifier> personaID;
    MapMobAIModifiers aiModifiers;
    Int hitPoints = 1;
    double firingRange = 4;
    double fireInterval = 1.2;
    double spreadDegrees = 6;
    double hitboxRadius = 0.5625;
    MobSoundEffectsConfiguration soundEffects;

    MobFormInput() = default;
    explicit MobFormInput(const MapMob& mob);
    /// The values of a new mob, with the first of the personas if there is one.
    static MobFormInput newMobDefault(Personas personas = {});

    bool isCompatible(const MapMobPersona& persona) const;
    const MapMobPersona* firstCompatiblePersona(Personas personas) const;
    /// Null unless the chosen persona exists and is compatible.
    const MapMobPersona* selectedPersona(Personas personas) const;

    /// The adjustments were relative to the old persona, so they go with it.
    void setPersona(std::optional<Identifier> id);
    /// Moves to the first compatible persona, unless the chosen one is.
    void followArchetype(Personas personas);

    /// Snaps the distances to whole points. Throws `MobFormError` for the first rule that is broken, or `MapError` for
    /// adjustments that the persona cannot take.
    MobFormValues validated(Personas personas) const;
    /// What `validated` would throw.
    std::optional<std::string> validationMessage(Personas personas) const;
};

}  // namespace vxm
