#include "Vexmoor_Editor/editor/workspace/CanvasZoom.h"

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

constexpr double smallestMagnifyFactor = 0.1;
/// What fitting leaves free around the level, both sides together.
constexpr Size fitMargins{48, 72};

double fittingScale(double room, Int cells)
{
    return std::max(1.0, room) / (static_cast<double>(cells) * CanvasZoom::baseCellSize);
}

}  // namespace

Int CanvasZoom::percentage() const
{
    return std::llround(scale_ * 100);
}

void CanvasZoom::setZoomScale(double scale)
{
    if (!std::isnan(scale))
        scale_ = std::clamp(scale, minimum, maximum);
}

void CanvasZoom::handleMagnify(double magnification)
{
    setZoomScale(scale_ * std::max(smallestMagnifyFactor, 1 + magnification));
}

void CanvasZoom::zoomToFit(const MapLevel& level, Size viewportSize)
{
    if (level.width <= 0 || level.height <= 0)
        return;
    setZoomScale(std::min(fittingScale(viewportSize.width - fitMargins.width, level.width),
                          fittingScale(viewportSize.height - fitMargins.height, level.height)));
}

}  // namespace vxm
