#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/RawValue.h"

#include <optional>
#include <set>
#include <string_view>

namespace vxm {

/// The sound events of an enemy.
enum class MobSoundRole { fire, hit, death };
/// The sound events of the player's tank.
enum class KestrixSoundRole { fire, hit, death };

constexpr auto rawValues(MobSoundRole)
{
    return rawValueList("fire", "hit", "death");
}

constexpr auto rawValues(KestrixSoundRole)
{
    return rawValues(MobSoundRole{});
}

std::string_view title(MobSoundRole role);
std::string_view title(KestrixSoundRole role);

/// The sound-effect definitions of a combatant's three events; an event without one is silent.
template <class Role>
struct CombatSoundEffects {
    std::optional<Identifier> fire{};
    std::optional<Identifier> hit{};
    std::optional<Identifier> death{};

    static CombatSoundEffects empty() { return {}; }

    std::optional<Identifier>& operator[](Role role) { return this->*field(role); }
    const std::optional<Identifier>& operator[](Role role) const { return this->*field(role); }

    std::set<Identifier> referencedSoundEffectIDs() const
    {
        std::set<Identifier> ids;
        for (const Role role : allCases<Role>()) {
            if (const auto& id = (*this)[role])
                ids.insert(*id);
        }
        return ids;
    }

    bool operator==(const CombatSoundEffects&) const = default;

private:
    static constexpr auto field(Role role)
    {
        constexpr std::array fields{&CombatSoundEffects::fire, &CombatSoundEffects::hit, &CombatSoundEffects::death};
        return fields[static_cast<std::size_t>(role)];
    }
};

using MobSoundEffectsConfiguration = CombatSoundEffects<MobSoundRole>;
using KestrixSoundEffectsConfiguration = CombatSoundEffects<KestrixSoundRole>;

}  // namespace vxm
