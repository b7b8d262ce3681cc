#include "Vexmoor_Editor/editor/settings/KestrixFields.h"

#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <fmt/format.h>

#include <vector>

namespace vxm {
namespace {

using Tank = KestrixConfiguration;
using Rules = KestrixProgressionRules;

/// What the highest tier of a track adds, in the words of the field.
std::string upgradeNote(double amount, std::string_view unit)
{
    return fmt::format("Upgrades add up to {} {}.", ui::numberText(amount, 4), unit);
}

std::vector<KestrixField> makeFields()
{
    const double speedHeadroom = static_cast<double>(Rules::maximumSpeedTier) * Rules::speedPerTier;
    const double fireHeadroom =
        static_cast<double>(Rules::maximumFireIntervalTier) * Rules::fireIntervalReductionPerTier;
    return {
        {"Durability", "Health Capacity", "hit points",
         upgradeNote(static_cast<double>(Rules::maximumHealthCapacityTier * Rules::healthCapacityPerTier),
                     "hit points"),
         &Tank::healthCapacity},
        {"Durability", "Energy Capacity", "energy",
         upgradeNote(static_cast<double>(Rules::maximumEnergyCapacityTier * Rules::energyCapacityPerTier), "energy"),
         &Tank::energyCapacity},
        {"Movement", "Forward Speed", "units/sec", upgradeNote(speedHeadroom, "units per second"), &Tank::forwardSpeed},
        {"Movement", "Reverse Speed", "units/sec", upgradeNote(speedHeadroom, "units per second"), &Tank::reverseSpeed},
        {"Movement", "Turn Speed", "degrees/sec", "", &Tank::turnSpeed},
        {"Movement", "Throttle Ramp", "seconds", "The time the tank takes to reach full throttle.",
         &Tank::throttleRampDuration},
        {"Weapon", "Fire Interval", "seconds",
         fmt::format("The time between shots. Upgrades take up to {} seconds off it, and it must stay above zero.",
                     ui::numberText(fireHeadroom, 4)),
         &Tank::fireInterval},
        {"Weapon", "Projectile Damage", "hit points",
         upgradeNote(static_cast<double>(Rules::maximumProjectileDamageTier * Rules::projectileDamagePerTier),
                     "hit points"),
         &Tank::projectileDamage},
        {"Weapon", "Projectile Speed", "units/sec", "", &Tank::projectileSpeed},
        {"Body", "Collision Radius", "units", "One unit is one cell.", &Tank::collisionRadius},
    };
}

}  // namespace

std::span<const KestrixField> kestrixFields()
{
    static const std::vector<KestrixField> fields = makeFields();
    return fields;
}

}  // namespace vxm
