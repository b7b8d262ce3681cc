#pragma once

#include "Vexmoor_Editor/runtime/world/WorldContext.h"
#include "Vexmoor_Editor/runtime/world/lasers/LaserPresentation.h"

#include <vector>

namespace vxm {

/// The body and the segment sprites of one laser connection. It is off until it is told its remaining time.
class LaserBeam {
public:
    LaserBeam(const WorldContext& context, const MapLaserConnection& connection);

    const MapLaserConnection& connection() const { return connection_; }
    const Node& node() const { return *node_; }
    const Rect& rect() const { return rect_; }
    bool isActive() const { return isActive_; }

    /// The time until the beam is back; at zero it blocks and hurts. Returns whether it came on or went off.
    bool setRemainingTime(double remaining);
    /// Brings the sprites to this time of the presentation clock.
    void present(double time);

private:
    void show(const LaserSegmentPresentation& presentation);

    MapLaserConnection connection_;
    std::uint64_t hash_;
    Rect rect_;
    NodePtr node_;
    std::vector<std::shared_ptr<SpriteNode>> sprites_;
    double remaining_ = 0;
    bool isActive_ = false;
    LaserSegmentPresentation shown_;
};

}  // namespace vxm
