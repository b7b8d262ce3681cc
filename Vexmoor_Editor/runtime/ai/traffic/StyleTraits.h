#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"

#include <cstddef>

namespace vxm::traffic {

/// What a movement style means in traffic: the weights of a candidate's score, and how much room it keeps.
struct StyleTraits {
    double progressWeight;
    double clearanceWeight;
    double headingWeight;
    double speedShortfallWeight;
    /// Scales the contact distance into the distance kept from a neighbour.
    double spacingFactor;
    /// Scales the prediction horizon into the time over which that distance is kept.
    double headwayFactor;
};

inline const StyleTraits& traitsOf(MobMovementStyle style)
{
    static constexpr StyleTraits traits[] = {
        {1.0, 1.15, 0.34, 0.22, 1.55, 1.45},  // cautious
        {1.35, 0.62, 0.25, 0.18, 1.25, 1.0},  // ordinary
        {1.9, 0.2, 0.16, 0.11, 1.05, 0.68},   // reckless
    };
    return traits[static_cast<std::size_t>(style)];
}

}  // namespace vxm::traffic
