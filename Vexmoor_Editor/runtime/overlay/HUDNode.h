#pragma once

#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "Vexmoor_Editor/runtime/overlay/CampaignClockNode.h"
#include "Vexmoor_Editor/runtime/overlay/HUDBar.h"
#include "Vexmoor_Editor/runtime/overlay/HUDState.h"

namespace vxm {

/// The instruments: flags and keys at the top left, the bars at the top right, and the clock at the bottom.
///
/// The icons and the bars share the top of the screen. Where they would meet, they are compressed.
class HUDNode : public Node {
public:
    explicit HUDNode(PreparedCampaignPtr campaign);

    /// The icons stand to the right of `rowOrigin`, centred on its height.
    void layout(const Rect& safeRect, Point rowOrigin);
    /// Touches only what has changed.
    void show(const HUDState& state);

    Rect clockFrame() const { return clock_->frame(); }

private:
    struct IconPen;

    void installHUD(const Rect& safeRect);
    void installBars(double maximumWidth, const Rect& safeRect);
    void updateFlagProgressHUD(IconPen& pen);
    void updateKeyInventoryHUD(IconPen& pen);
    void updateReadings();

    PreparedCampaignPtr campaign_;
    std::shared_ptr<CampaignClockNode> clock_;
    std::shared_ptr<HUDBar> energyBar_;
    std::shared_ptr<HUDBar> healthBar_;
    std::shared_ptr<HUDBar> shieldBar_;
    NodePtr flagContainer_;
    NodePtr keyContainer_;

    HUDState state_;
    std::optional<Rect> safeRect_;
    Point rowOrigin_;
};

}  // namespace vxm
