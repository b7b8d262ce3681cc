#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Identifier.h"
#include "Platform/base/Numbers.h"

#include <map>
#include <optional>
#include <vector>

namespace vxm {

/// Everything that the instruments show.
struct HUDState {
    Int energy = 0;
    Int energyCapacity = 0;
    Int health = 0;
    Int healthCapacity = 0;
    /// Nothing without a shield.
    std::optional<double> shieldRechargeDuration{};
    double shieldRechargeElapsedTime = 0;
    Int authoredFlagCount = 0;
    Int remainingFlagCount = 0;
    /// By key-wall tile.
    std::map<Identifier, Int> keyCounts{};
    /// The seconds that the completed levels took.
    double campaignElapsedTime = 0;
    double attemptElapsedTime = 0;

    bool operator==(const HUDState&) const = default;
};

/// What the radar points at, as far as its tier allows. Positions are in the world; the tank is at the view's centre.
struct RadarTargets {
    Point tank{};
    std::vector<Point> objectives{};
    std::vector<Point> enemies{};
};

}  // namespace vxm
