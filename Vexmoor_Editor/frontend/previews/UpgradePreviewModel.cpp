#include "Vexmoor_Editor/frontend/previews/UpgradePreviewModel.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/AimAssist.h"
#include "Vexmoor_Editor/frontend/previews/FireRateUpgradePreview.h"

#include <fmt/format.h>

#include <utility>

namespace vxm {
namespace {

using enum UpgradeTrack;

/// With up to two decimals, and none that it does not need.
std::string numberText(double value)
{
    std::string digits = fmt::format("{:.2f}", value);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    return digits;
}

std::string shotDelayText(double seconds)
{
    return fmt::format("{:.2f}s", seconds);
}

std::string rechargeText(const PlayerStats& stats)
{
    return stats.shieldRechargeDuration ? numberText(*stats.shieldRechargeDuration) + "s" : "OFF";
}

std::string autoAimCaption(const PlayerStats& stats)
{
    const long halfAngleDegrees = std::lround(stats.assistHalfAngle.value_or(0) * 180 / pi);
    return fmt::format("CORRECTS ONCE AT LAUNCH WITHIN ±{}°. RANGE {}.", halfAngleDegrees,
                       numberText(AimAssist::maximumRange));
}

std::string candidateCaption(UpgradeID upgrade, const PlayerStats& before, const PlayerStats& after)
{
    switch (upgrade.track) {
    case durability:
        return fmt::format("MAX HEALTH {} → {}. SURVIVE ONE MORE 1-DAMAGE HIT.", before.healthCapacity,
                           after.healthCapacity);
    case driveSpeed:
        return fmt::format("FORWARD {} → {}. REVERSE {} → {}.", numberText(before.forwardSpeed),
                           numberText(after.forwardSpeed), numberText(before.reverseSpeed),
                           numberText(after.reverseSpeed));
    case energy: return "FIRE 1 MORE SHOT FROM FULL.";
    case fireRate: {
        constexpr int gaps = FireRateUpgradePreview::shotCount - 1;
        return fmt::format("FIVE SHOTS. NEXT FINISHES {} SOONER.",
                           shotDelayText((before.fireInterval - after.fireInterval) * gaps));
    }
    case damage: return fmt::format("ONE HIT DEALS {} → {} DAMAGE.", before.bulletDamage, after.bulletDamage);
    case radar:
        return after.radarTier == 1 ? "RADAR SHOWS ENEMY DIRECTIONS." : "RADAR SHOWS ENEMIES + FLAGS, THEN EXIT.";
    case shield:
        if (upgrade.tier == 1)
            return "YOU GET A SHIELD THAT ABSORBS ONE HIT.";
        return fmt::format("THE SHIELD RECHARGES IN {} INSTEAD OF {}.", rechargeText(after), rechargeText(before));
    case autoAim: return autoAimCaption(after);
    }
    std::unreachable();
}

std::string maximumCaption(UpgradeTrack track, const PlayerStats& stats)
{
    switch (track) {
    case durability: return fmt::format("MAX HEALTH {}.", stats.healthCapacity);
    case driveSpeed:
        return fmt::format("FORWARD {}. REVERSE {}.", numberText(stats.forwardSpeed), numberText(stats.reverseSpeed));
    case energy: return fmt::format("ENERGY CAPACITY {}.", stats.energyCapacity);
    case fireRate: return fmt::format("SHOT DELAY {}.", shotDelayText(stats.fireInterval));
    case damage: return fmt::format("BULLET DAMAGE {}.", stats.bulletDamage);
    case radar: return "ENEMIES + FLAGS, THEN EXIT.";
    case shield: return fmt::format("ABSORBS ONE HIT. RECHARGES IN {}.", rechargeText(stats));
    case autoAim: return autoAimCaption(stats);
    }
    std::unreachable();
}

RadarPreviewTargetKind radarTarget(Int tier)
{
    switch (tier) {
    case 1: return RadarPreviewTargetKind::enemy;
    case 2: return RadarPreviewTargetKind::flag;
    default: fatal(fmt::format("Radar preview received invalid tier {}", tier));
    }
}

UpgradePreviewEvidence evidenceFor(UpgradeTrack track, const PlayerStats& stats)
{
    UpgradePreviewEvidence evidence{.track = track};
    if (track == fireRate)
        evidence.resultingInterval = stats.fireInterval;
    if (track == radar)
        evidence.target = radarTarget(stats.radarTier);
    return evidence;
}

}  // namespace

PlayerStats UpgradePreviewDescriptor::stats(UpgradeTrack track, Int tier, const KestrixRuntimeConfiguration& baseline)
{
    if (tier < 0 || tier > maximumTier(track))
        fatal(fmt::format("Cannot derive {} preview stats for tier {}", displayName(track), tier));
    UpgradeSet owned;
    for (Int ownedTier = 1; ownedTier <= tier; ++ownedTier)
        owned.insert({track, ownedTier});
    return {owned, baseline};
}

UpgradePreviewDescriptor UpgradePreviewDescriptor::candidate(UpgradeID upgrade,
                                                             const KestrixRuntimeConfiguration& baseline)
{
    const auto [track, tier] = upgrade;
    if (tier < 1 || tier > maximumTier(track)) {
        fatal(fmt::format("Cannot create upgrade preview for {}; valid tiers are 1...{}", upgrade.description(),
                          maximumTier(track)));
    }
    const PlayerStats after = stats(track, tier, baseline);
    return {candidateCaption(upgrade, stats(track, tier - 1, baseline), after), evidenceFor(track, after)};
}

UpgradePreviewDescriptor UpgradePreviewDescriptor::maximum(UpgradeTrack track,
                                                           const KestrixRuntimeConfiguration& baseline)
{
    const PlayerStats full = stats(track, maximumTier(track), baseline);
    return {maximumCaption(track, full), evidenceFor(track, full)};
}

UpgradePreviewRequest UpgradePreviewRequest::make(UpgradePreviewSelection selection,
                                                  const KestrixRuntimeConfiguration& baseline)
{
    if (const auto* upgrade = std::get_if<UpgradeID>(&selection))
        return {selection, UpgradePreviewDescriptor::candidate(*upgrade, baseline)};
    return {selection, UpgradePreviewDescriptor::maximum(std::get<UpgradeTrack>(selection), baseline)};
}

}  // namespace vxm
