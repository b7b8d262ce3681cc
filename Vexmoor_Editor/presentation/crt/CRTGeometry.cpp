#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"

#include "Platform/base/GeometryText.h"

namespace vxm {

Size minimumTargetSize(const PresentationSceneGeometry& geometry)
{
    return geometry.sceneUnitsPerViewPoint * minimumTargetSide;
}

Rect grownToAtLeast(const Rect& rect, Size minimum)
{
    return rect.inset(std::min(rect.width - minimum.width, 0.0) / 2, std::min(rect.height - minimum.height, 0.0) / 2);
}

Path cornerBrackets(const Rect& rect, double arm)
{
    const double left = rect.minX();
    const double right = rect.maxX();
    const double bottom = rect.minY();
    const double top = rect.maxY();

    Path path;
    path.addLines({{left, bottom + arm}, {left, bottom}, {left + arm, bottom}});
    path.addLines({{right - arm, bottom}, {right, bottom}, {right, bottom + arm}});
    path.addLines({{right, top - arm}, {right, top}, {right - arm, top}});
    path.addLines({{left + arm, top}, {left, top}, {left, top - arm}});
    return path;
}

std::string describe(const PresentationInsets& insets)
{
    return fmt::format("PresentationInsets(top: {}, left: {}, bottom: {}, right: {})", text::describe(insets.top),
                       text::describe(insets.left), text::describe(insets.bottom), text::describe(insets.right));
}

}  // namespace vxm
