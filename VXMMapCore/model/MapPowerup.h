#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <optional>
#include <string>

namespace vxm {

/// What collecting a powerup does.
struct MapPowerupEffect {
    enum class Kind { restoreEnergy, restoreHealth, upgradeFragment };

    Kind kind = Kind::upgradeFragment;
    /// Zero for an upgrade fragment.
    Int amount = 0;

    static constexpr MapPowerupEffect restoreEnergy(Int amount) { return {Kind::restoreEnergy, amount}; }
    static constexpr MapPowerupEffect restoreHealth(Int amount) { return {Kind::restoreHealth, amount}; }
    static constexpr MapPowerupEffect upgradeFragment() { return {Kind::upgradeFragment}; }

    constexpr bool isUpgradeFragment() const { return kind == Kind::upgradeFragment; }

    bool operator==(const MapPowerupEffect&) const = default;
};

constexpr auto rawValues(MapPowerupEffect::Kind)
{
    return rawValueList("restoreEnergy", "restoreHealth", "upgradeFragment");
}

/// A pickup that levels can place.
struct MapPowerup {
    Identifier id;
    std::string displayName;
    WADImagePath imagePath;
    /// The top-left pixel of the sprite's square.
    Int x = 0;
    Int y = 0;
    MapPowerupEffect effect{};
    std::optional<Identifier> pickupSoundEffectID{};

    bool operator==(const MapPowerup& other) const;
};

}  // namespace vxm
