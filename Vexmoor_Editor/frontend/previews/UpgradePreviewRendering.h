#pragma once

#include "Platform/scene/Node.h"

#include <optional>

namespace vxm {

/// The whole picture of a preview, which is centred on its origin.
inline constexpr Size upgradePreviewSize{320, 180};
/// The interior, inside the frame, to which the action keeps.
inline constexpr Rect upgradePreviewContentRect{-157, -87, 314, 174};

/// A preview's wish to have the hit glitch drawn over its interior.
struct UpgradePreviewGameplayGlitch {
    double time = 0;
    double intensity = 0;

    bool operator==(const UpgradePreviewGameplayGlitch&) const = default;
};

/// A looping vignette that shows what an upgrade does. It keeps no clock: one loop time always gives one picture.
class UpgradePreviewRendering {
public:
    virtual ~UpgradePreviewRendering() = default;

    virtual const NodePtr& node() const = 0;
    virtual std::optional<UpgradePreviewGameplayGlitch> gameplayGlitch() const { return std::nullopt; }
    /// Poses the nodes, and makes none.
    virtual void render(double loopTime) = 0;
};

}  // namespace vxm
