#pragma once

#include "Platform/graphics/painter/DrawList.h"
#include "Platform/graphics/painter/DrawOrder.h"
#include "Platform/scene/ShapeNode.h"

namespace vxm::painter {

/// Adds a shape's fill and line as triangles whose edges fade over one pixel.
void addShape(DrawList& list, const ShapeNode& shape, const DrawItem& item);

}  // namespace vxm::painter
