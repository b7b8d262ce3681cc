#pragma once

#include "Platform/scene/Path.h"
#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"

namespace vxm {

/// The least width and height of anything that a pointer can press, in view points.
inline constexpr double minimumTargetSide = 44;

/// That size in scene units.
Size minimumTargetSize(const PresentationSceneGeometry& geometry);

/// The rectangle, grown about its centre where it is smaller than `minimum`.
Rect grownToAtLeast(const Rect& rect, Size minimum);

/// The mark of focus: two strokes of length `arm` at each corner of the rectangle.
Path cornerBrackets(const Rect& rect, double arm);

/// For messages about a safe area.
std::string describe(const PresentationInsets& insets);

}  // namespace vxm
