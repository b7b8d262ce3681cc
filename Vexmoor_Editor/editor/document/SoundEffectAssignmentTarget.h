#pragma once

#include "VXMMapCore/model/VXMMap.h"

#include <variant>

namespace vxm {

/// One slot of a campaign that can hold a sound-effect ID.
struct SoundEffectAssignmentTarget {
    struct Mob {
        Identifier mobID;
        MobSoundRole role = MobSoundRole::fire;

        bool operator==(const Mob&) const = default;
    };

    struct Powerup {
        Identifier powerupID;

        bool operator==(const Powerup&) const = default;
    };

    std::variant<GameInterfaceSoundRole, KestrixSoundRole, Mob, Powerup> slot;

    static SoundEffectAssignmentTarget interface(GameInterfaceSoundRole role) { return {role}; }
    static SoundEffectAssignmentTarget kestrix(KestrixSoundRole role) { return {role}; }
    static SoundEffectAssignmentTarget mob(Identifier mobID, MobSoundRole role) { return {Mob{mobID, role}}; }
    static SoundEffectAssignmentTarget powerup(Identifier powerupID) { return {Powerup{powerupID}}; }

    /// Such as "interface:focus", "kestrix:fire", "mob:scout:hit" or "powerup:battery".
    std::string id() const;

    bool operator==(const SoundEffectAssignmentTarget&) const = default;
};

/// The slots that hold this sound effect: the interface's, the tank's, the mobs' and then the powerups'.
std::vector<SoundEffectAssignmentTarget> soundEffectAssignmentTargets(const VXMMap& map, Identifier soundEffectID);

}  // namespace vxm
