#include "Vexmoor_Editor/frontend/previews/ThreeHitSequence.h"

#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"
#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"

namespace vxm {

Point ThreeHitSequence::targetPosition(double time) const
{
    Point position = restPosition;
    for (const double impact : std::span(impactTimes).first(survivedHits))
        position += HitFeedback::playerHitReaction(time - impact, hitDirection()).displacement;
    return position;
}

std::optional<double> ThreeHitSequence::reactionElapsed(double time) const
{
    const DurabilityPreviewPhase now = phase(time);
    if (now.kind != DurabilityPreviewPhase::Kind::survivingHit)
        return std::nullopt;
    return time - impactTimes[now.shot - 1];
}

DurabilityPreviewPhase ThreeHitSequence::phase(double time) const
{
    using enum DurabilityPreviewPhase::Kind;
    if (time >= UpgradePreviewTimeline::resetStart)
        return {reset};
    if (time >= destructionTime)
        return {destroyed};
    for (int shot = 0; shot < std::ssize(impactTimes); ++shot) {
        if (flight(shot).position(time).isInFlight)
            return {projectile, shot + 1};
        if (time >= impactTimes[shot] && time < impactTimes[shot] + reactionDuration)
            return {survivingHit, shot + 1};
    }
    return {ready};
}

std::vector<PreviewShot> ThreeHitSequence::shots(std::uint64_t firstSeed, std::uint64_t seedStep) const
{
    std::vector<PreviewShot> shots;
    for (std::size_t shot = 0; shot < impactTimes.size(); ++shot)
        shots.push_back({flight(shot), firstSeed + shot * seedStep});
    return shots;
}

void ThreeHitSequence::poseTarget(SpriteNode& target, const ShaderPtr& hitGlitchShader, double time) const
{
    target.setPosition(targetPosition(time));
    target.setHidden(time >= destructionTime);
    if (const auto elapsed = reactionElapsed(time))
        HitFeedback::applyHitGlitch(target, hitGlitchShader, *elapsed);
    else
        HitFeedback::clearHitGlitch(target);
}

ProjectileFlight ThreeHitSequence::flight(std::size_t shot) const
{
    return PreviewStage::flightArrivingAt(impactTimes[shot], muzzle, targetPosition(impactTimes[shot]));
}

}  // namespace vxm
