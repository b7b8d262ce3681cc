#include "VXMMapCore/geometry/AimAssist.h"

#include "VXMMapCore/geometry/AimMath.h"

namespace vxm::AimAssist {

namespace {

/// Where a target stands in the cone; the lesser is the better target.
struct Sighting {
    double offAngle;
    double distance;

    auto operator<=>(const Sighting&) const = default;
};

std::optional<Sighting> sighting(Point origin, Point target, double facing, double halfAngle, double range)
{
    const Vector offset = target - origin;
    const Sighting seen{std::abs(AimMath::wrapAngle(offset.angle() - facing)), offset.length()};
    if (seen.distance > 0 && seen.distance <= range && seen.offAngle <= halfAngle)
        return seen;
    return std::nullopt;
}

}  // namespace

bool isTargetInCone(Point origin, Point target, double facing, double halfAngle, double range)
{
    return sighting(origin, target, facing, halfAngle, range).has_value();
}

std::optional<Candidate> bestCandidate(Point origin, double facing, double halfAngle, double range,
                                       std::span<const Candidate> candidates)
{
    std::optional<Candidate> best;
    std::optional<Sighting> bestSighting;
    for (const Candidate& candidate : candidates) {
        const auto seen = sighting(origin, candidate.position, facing, halfAngle, range);
        if (seen && (!bestSighting || *seen < *bestSighting)) {
            best = candidate;
            bestSighting = seen;
        }
    }
    return best;
}

}  // namespace vxm::AimAssist
