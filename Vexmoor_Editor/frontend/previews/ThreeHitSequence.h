#pragma once

#include "Vexmoor_Editor/frontend/previews/ShotVisual.h"

#include <array>

namespace vxm {

/// Where a loop stands that tries how many hits a tank can take.
struct DurabilityPreviewPhase {
    enum class Kind { ready, projectile, survivingHit, destroyed, reset };

    Kind kind = Kind::ready;
    /// Counted from 1 for `projectile` and `survivingHit`, and otherwise 0.
    int shot = 0;

    bool operator==(const DurabilityPreviewPhase&) const = default;
};

/// The timeline of a tank that is shot three times: it recoils from two hits and is destroyed by the third.
struct ThreeHitSequence {
    static constexpr std::array impactTimes{0.95, 1.95, 2.95};
    static constexpr std::size_t survivedHits = impactTimes.size() - 1;
    static constexpr double destructionTime = impactTimes.back();

    Point muzzle;
    /// Where the target stands before the first hit.
    Point restPosition;
    /// How long the target is shown reacting to a hit that it survives.
    double reactionDuration = 0;

    Vector hitDirection() const { return (restPosition - muzzle).normalized(); }
    Point targetPosition(double time) const;
    /// The seconds since the hit to which the target is reacting, if there is one.
    std::optional<double> reactionElapsed(double time) const;
    DurabilityPreviewPhase phase(double time) const;

    /// Each shot's trail seed is `seedStep` beyond the one before.
    std::vector<PreviewShot> shots(std::uint64_t firstSeed, std::uint64_t seedStep) const;
    /// Moves the target, makes it flicker, and hides it once it is destroyed.
    void poseTarget(SpriteNode& target, const ShaderPtr& hitGlitchShader, double time) const;

private:
    ProjectileFlight flight(std::size_t shot) const;
};

}  // namespace vxm
