#pragma once

#include "Platform/graphics/ScenePainter.h"
#include "Platform/scene/Node.h"

namespace vxm::painter {

/// A tree, in the scene's coordinates, that outlines the bodies within `visibleArea` of the scene.
NodePtr makePhysicsOutlines(const Scene& scene, const Rect& visibleArea);

/// A tree, in pixels, that shows the counts in the bottom right corner of `area`, raised by `line` lines.
NodePtr makeStatisticsDisplay(const PaintStatistics& statistics, const Rect& area, int line);

}  // namespace vxm::painter
