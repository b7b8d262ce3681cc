#pragma once

#include "Platform/base/Geometry.h"
#include "VXMMapCore/model/MapLevel.h"

#include <functional>

namespace vxm {

/// A window's zoom, shared by all its levels and always within its limits.
class CanvasZoom {
public:
    static constexpr double minimum = 0.25;
    static constexpr double maximum = 8;
    static constexpr double step = 1.25;
    /// The side of a cell at 100 %, in points.
    static constexpr double baseCellSize = 32;

    double zoomScale() const { return scale_; }
    double cellSize() const { return baseCellSize * scale_; }
    Int percentage() const;

    void setZoomScale(double scale);
    void zoomIn() { setZoomScale(scale_ * step); }
    void zoomOut() { setZoomScale(scale_ / step); }
    void resetZoom() { scale_ = 1; }
    void handleMagnify(double magnification);
    void zoomToFit(const MapLevel& level, Size viewportSize);

private:
    double scale_ = 1;
};

/// How the window's menu and shortcuts reach the canvas, which fills these in when it is made.
struct MapCanvasZoomActions {
    std::function<void()> zoomInAction = [] {};
    std::function<void()> zoomOutAction = [] {};
    std::function<void()> actualSizeAction = [] {};
    std::function<void()> zoomToFitAction = [] {};
};

}  // namespace vxm
