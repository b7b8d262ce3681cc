#include "VXMMapCore/model/KestrixConfiguration.h"

#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/model/MapUnits.h"

#include <cmath>

namespace vxm {
namespace {

using Rules = KestrixProgressionRules;

void check(bool holds, std::string_view field, std::string_view message)
{
    if (!holds)
        throw MapError::invalidMapField(fmt::format("kestrix.{}", field), message);
}

void checkPositive(Int value, std::string_view field)
{
    check(value > 0, field, "Expected an integer greater than zero.");
}

void checkPositive(double value, std::string_view field)
{
    check(std::isfinite(value) && value > 0, field, "Expected a finite number greater than zero.");
}

void checkHeadroom(Int value, Int headroom, std::string_view field)
{
    check(value <= intMax - headroom, field, "The value cannot represent every supported upgrade tier.");
}

/// Serves the stored and the runtime form, whose fields have the same names.
template <class Tank>
void checkValues(const Tank& tank)
{
    checkPositive(tank.healthCapacity, "healthCapacity");
    checkPositive(tank.energyCapacity, "energyCapacity");
    checkPositive(tank.forwardSpeed, "forwardSpeed");
    checkPositive(tank.reverseSpeed, "reverseSpeed");
    checkPositive(tank.turnSpeed, "turnSpeed");
    checkPositive(tank.throttleRampDuration, "throttleRampDuration");
    checkPositive(tank.fireInterval, "fireInterval");
    checkPositive(tank.projectileDamage, "projectileDamage");
    checkPositive(tank.projectileSpeed, "projectileSpeed");
    checkPositive(tank.collisionRadius, "collisionRadius");
}

void checkUpgrades(const KestrixConfiguration& tank)
{
    checkHeadroom(tank.healthCapacity, Rules::maximumHealthCapacityTier * Rules::healthCapacityPerTier,
                  "healthCapacity");
    checkHeadroom(tank.energyCapacity, Rules::maximumEnergyCapacityTier * Rules::energyCapacityPerTier,
                  "energyCapacity");
    checkHeadroom(tank.projectileDamage, Rules::maximumProjectileDamageTier * Rules::projectileDamagePerTier,
                  "projectileDamage");
    for (Int tier = 1; tier <= Rules::maximumSpeedTier; ++tier) {
        const double gain = static_cast<double>(tier) * Rules::speedPerTier;
        checkPositive(MapUnits::points(tank.forwardSpeed + gain), "forwardSpeed");
        checkPositive(MapUnits::points(tank.reverseSpeed + gain), "reverseSpeed");
    }
    for (Int tier = 1; tier <= Rules::maximumFireIntervalTier; ++tier) {
        const double reduction = static_cast<double>(tier) * Rules::fireIntervalReductionPerTier;
        checkPositive(tank.fireInterval - reduction, "fireInterval");
    }
}

}  // namespace

KestrixRuntimeConfiguration KestrixConfiguration::runtimeConfiguration() const
{
    return {
        .healthCapacity = healthCapacity,
        .energyCapacity = energyCapacity,
        .forwardSpeed = MapUnits::points(forwardSpeed),
        .reverseSpeed = MapUnits::points(reverseSpeed),
        .turnSpeed = radians(turnSpeed),
        .throttleRampDuration = throttleRampDuration,
        .fireInterval = fireInterval,
        .projectileDamage = projectileDamage,
        .projectileSpeed = MapUnits::points(projectileSpeed),
        .collisionRadius = MapUnits::points(collisionRadius),
    };
}

void KestrixConfiguration::validate() const
{
    checkValues(*this);
    checkValues(runtimeConfiguration());
    checkUpgrades(*this);
}

}  // namespace vxm
