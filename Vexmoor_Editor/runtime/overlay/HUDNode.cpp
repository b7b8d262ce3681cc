#include "Vexmoor_Editor/runtime/overlay/HUDNode.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr double barRightMargin = 13;
constexpr double barTopMargin = 4;
constexpr double barPitch = 8;

constexpr double iconSide = 8;
constexpr double iconZ = 100;
/// After the pause button, between the flags and the keys, and before the bars.
constexpr double gap = 4;

/// Whether the two states need the same bars and icons.
bool haveSameInstruments(const HUDState& a, const HUDState& b)
{
    return a.energyCapacity == b.energyCapacity && a.healthCapacity == b.healthCapacity &&
           a.shieldRechargeDuration == b.shieldRechargeDuration && a.authoredFlagCount == b.authoredFlagCount &&
           a.remainingFlagCount == b.remainingFlagCount && a.keyCounts == b.keyCounts;
}

double largestCapacity(const HUDState& state)
{
    return std::max(static_cast<double>(std::max(state.energyCapacity, state.healthCapacity)),
                    state.shieldRechargeDuration.value_or(0));
}

Int heldKeyCount(const HUDState& state)
{
    Int total = 0;
    for (const auto& [tileID, count] : state.keyCounts)
        total += std::max<Int>(count, 0);
    return total;
}

const TexturePtr& hudKeyTexture(const PreparedCampaign& campaign, const Identifier& tileID)
{
    const auto* assets = std::get_if<PreparedKeyWallAssets>(lookup(campaign.tileAssets, tileID));
    if (!assets)
        fatal("Held key has no prepared HUD texture for " + tileID.str());
    return assets->hudKey;
}

}  // namespace

/// Sets icons from left to right.
struct HUDNode::IconPen {
    Point position;
    double pitch = iconSide;

    void addIcon(Node& row, const TexturePtr& texture, double alpha, std::string name)
    {
        const auto icon = row.add<SpriteNode>(texture, Size{iconSide, iconSide});
        icon->setName(std::move(name));
        icon->setPosition({position.x + iconSide / 2, position.y});
        icon->setZPosition(iconZ);
        icon->setAlpha(alpha);
        position.x += pitch;
    }

    /// Moves past the last icon, which overhangs a compressed pitch, and a gap.
    void endGroup() { position.x += iconSide - pitch + gap; }
};

HUDNode::HUDNode(PreparedCampaignPtr campaign) : campaign_(std::move(campaign))
{
    const PreparedGameplayAssets& assets = campaign_->gameplayAssets;
    clock_ = add<CampaignClockNode>(assets);
    energyBar_ = add<HUDBar>("energy-bar", assets.energyBarTexture, assets.energyBarFillColor);
    healthBar_ = add<HUDBar>("health-bar", assets.healthBarTexture, assets.healthBarFillColor);
    shieldBar_ = add<HUDBar>("shield-bar", assets.shieldBarTexture, assets.shieldBarFillColor);
    flagContainer_ = add();
    flagContainer_->setName("flag-progress");
    keyContainer_ = add();
    keyContainer_->setName("key-inventory");
}

void HUDNode::layout(const Rect& safeRect, Point rowOrigin)
{
    safeRect_ = safeRect;
    rowOrigin_ = rowOrigin;
    clock_->layout(safeRect);
    installHUD(safeRect);
    updateReadings();
}

void HUDNode::show(const HUDState& state)
{
    if (state == state_)
        return;
    require(state.remainingFlagCount <= state.authoredFlagCount,
            "Gameplay flag count exceeds the current level's authored flag count");
    const bool keepsInstruments = haveSameInstruments(state, state_);
    state_ = state;
    if (!safeRect_)
        return;
    if (!keepsInstruments)
        installHUD(*safeRect_);
    updateReadings();
}

void HUDNode::installHUD(const Rect& safeRect)
{
    // A group of icons takes one icon and a gap whatever the pitch; each further icon takes one pitch.
    const Int keyCount = heldKeyCount(state_);
    const double groupCount = (state_.authoredFlagCount > 0 ? 1 : 0) + (keyCount > 0 ? 1 : 0);
    const double pitchCount = static_cast<double>(state_.authoredFlagCount + keyCount) - groupCount;
    const Point start{rowOrigin_.x + gap, rowOrigin_.y};
    const double room = safeRect.maxX() - barRightMargin - start.x - groupCount * (iconSide + gap);

    // Each side is sure of half the room, and may have what the other leaves.
    const double barWidth =
        std::min(HUDBar::naturalWidth(largestCapacity(state_)), std::max(room - pitchCount * iconSide, room / 2));
    installBars(barWidth, safeRect);

    IconPen pen{start, pitchCount > 0 ? std::clamp((room - barWidth) / pitchCount, 0.0, iconSide) : iconSide};
    updateFlagProgressHUD(pen);
    updateKeyInventoryHUD(pen);
}

void HUDNode::installBars(double maximumWidth, const Rect& safeRect)
{
    energyBar_->setCapacity(static_cast<double>(state_.energyCapacity), maximumWidth);
    healthBar_->setCapacity(static_cast<double>(state_.healthCapacity), maximumWidth);
    shieldBar_->setCapacity(state_.shieldRechargeDuration.value_or(0), maximumWidth);
    shieldBar_->setHidden(!state_.shieldRechargeDuration);

    Point corner{safeRect.maxX() - barRightMargin, safeRect.maxY() - barTopMargin};
    for (const auto& bar : {energyBar_, healthBar_, shieldBar_}) {
        bar->setPosition(corner);
        corner.y -= barPitch;
    }
}

void HUDNode::updateFlagProgressHUD(IconPen& pen)
{
    const PreparedGameplayAssets& assets = campaign_->gameplayAssets;
    const Int collectedCount = state_.authoredFlagCount - state_.remainingFlagCount;
    flagContainer_->removeAllChildren();
    for (Int index = 0; index < state_.authoredFlagCount; ++index) {
        const bool isCollected = index < collectedCount;
        pen.addIcon(*flagContainer_, isCollected ? assets.flagHUDCollectedTexture : assets.flagHUDMissingTexture,
                    isCollected ? assets.flagHUDCollectedAlpha : assets.flagHUDMissingAlpha,
                    fmt::format("flag-progress-{}", index));
    }
    if (state_.authoredFlagCount > 0)
        pen.endGroup();
}

void HUDNode::updateKeyInventoryHUD(IconPen& pen)
{
    keyContainer_->removeAllChildren();
    for (const auto& tile : campaign_->map.tiles) {
        const Int* count = lookup(state_.keyCounts, tile.id);
        for (Int index = 0; count && index < *count; ++index) {
            pen.addIcon(*keyContainer_, hudKeyTexture(*campaign_, tile.id), campaign_->gameplayAssets.keyHUDAlpha,
                        fmt::format("key-inventory-{}-{}", tile.id.str(), index));
        }
    }
}

void HUDNode::updateReadings()
{
    energyBar_->setValue(static_cast<double>(state_.energy));
    healthBar_->setValue(static_cast<double>(state_.health));
    shieldBar_->setValue(std::min(state_.shieldRechargeElapsedTime, state_.shieldRechargeDuration.value_or(0)));
    clock_->show(CampaignClock::format(state_.attemptElapsedTime, state_.campaignElapsedTime));
}

}  // namespace vxm
