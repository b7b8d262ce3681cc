#include "Vexmoor_Editor/editor/settings/SoundEffectAssignmentGroup.h"

#include "Platform/base/Utility.h"

namespace vxm {

std::vector<SoundEffectAssignmentGroup> SoundEffectAssignmentGroup::groups(const VXMMap& map)
{
    using Target = SoundEffectAssignmentTarget;
    std::vector<SoundEffectAssignmentGroup> groups;

    SoundEffectAssignmentGroup& interface = groups.emplace_back("interface", "Interface");
    for (const auto role : allCases<GameInterfaceSoundRole>())
        interface.assignments.push_back({Target::interface(role), std::string(vxm::title(role)), map.gameAudio[role]});

    SoundEffectAssignmentGroup& tank = groups.emplace_back("kestrix", "Kestrix");
    for (const auto role : allCases<KestrixSoundRole>())
        tank.assignments.push_back(
            {Target::kestrix(role), std::string(vxm::title(role)), map.kestrix.soundEffects[role], true});

    for (const MapMob& mob : map.mobs) {
        SoundEffectAssignmentGroup& group = groups.emplace_back(fmt::format("mob:{}", mob.id), mob.displayName);
        for (const auto role : allCases<MobSoundRole>())
            group.assignments.push_back(
                {Target::mob(mob.id, role), std::string(vxm::title(role)), mob.soundEffects[role]});
    }
    for (const MapPowerup& powerup : map.powerups) {
        groups.push_back({fmt::format("powerup:{}", powerup.id),
                          powerup.displayName,
                          {{Target::powerup(powerup.id), "Pickup", powerup.pickupSoundEffectID, true}}});
    }
    return groups;
}

std::vector<SoundEffectAssignment> SoundEffectAssignmentGroup::flattenedAssignments(
    const std::vector<SoundEffectAssignmentGroup>& groups)
{
    std::vector<SoundEffectAssignment> assignments;
    for (const SoundEffectAssignmentGroup& group : groups)
        assignments.insert(assignments.end(), group.assignments.begin(), group.assignments.end());
    return assignments;
}

std::optional<Identifier> assignedSoundEffect(const VXMMap& map, const SoundEffectAssignmentTarget& target)
{
    using Target = SoundEffectAssignmentTarget;
    return std::visit(Overloaded{
                          [&](GameInterfaceSoundRole role) { return map.gameAudio[role]; },
                          [&](KestrixSoundRole role) { return map.kestrix.soundEffects[role]; },
                          [&](const Target::Mob& slot) -> std::optional<Identifier> {
                              const MapMob* mob = map.mob(slot.mobID);
                              return mob ? mob->soundEffects[slot.role] : std::nullopt;
                          },
                          [&](const Target::Powerup& slot) -> std::optional<Identifier> {
                              const MapPowerup* powerup = map.powerup(slot.powerupID);
                              return powerup ? powerup->pickupSoundEffectID : std::nullopt;
                          },
                      },
                      target.slot);
}

}  // namespace vxm
