#include "Vexmoor_Editor/editor/document/SoundEffectAssignmentTarget.h"

#include "Platform/base/Utility.h"

namespace vxm {

std::string SoundEffectAssignmentTarget::id() const
{
    return std::visit(Overloaded{
                          [](GameInterfaceSoundRole role) { return fmt::format("interface:{}", rawValue(role)); },
                          [](KestrixSoundRole role) { return fmt::format("kestrix:{}", rawValue(role)); },
                          [](const Mob& mob) { return fmt::format("mob:{}:{}", mob.mobID, rawValue(mob.role)); },
                          [](const Powerup& powerup) { return fmt::format("powerup:{}", powerup.powerupID); },
                      },
                      slot);
}

std::vector<SoundEffectAssignmentTarget> soundEffectAssignmentTargets(const VXMMap& map, Identifier soundEffectID)
{
    using Target = SoundEffectAssignmentTarget;
    std::vector<Target> targets;
    const auto consider = [&](const std::optional<Identifier>& assigned, const Target& target) {
        if (assigned == soundEffectID)
            targets.push_back(target);
    };

    for (const auto role : allCases<GameInterfaceSoundRole>())
        consider(map.gameAudio[role], Target::interface(role));
    for (const auto role : allCases<KestrixSoundRole>())
        consider(map.kestrix.soundEffects[role], Target::kestrix(role));
    for (const MapMob& mob : map.mobs) {
        for (const auto role : allCases<MobSoundRole>())
            consider(mob.soundEffects[role], Target::mob(mob.id, role));
    }
    for (const MapPowerup& powerup : map.powerups)
        consider(powerup.pickupSoundEffectID, Target::powerup(powerup.id));
    return targets;
}

}  // namespace vxm
