#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

namespace vxm {

/// The strip of zoom buttons that floats over the canvas. The canvas's frame answers their shortcuts.
struct MapCanvasZoomControls {
    /// The effective zoom, 1 for actual size.
    std::function<double()> zoomScale;
    ui::Callback zoomIn;
    ui::Callback zoomOut;
    ui::Callback actualSize;
    ui::Callback zoomToFit;
};

ui::View zoomControls(MapCanvasZoomControls controls);

/// "125%": the zoom in percent, rounded half away from zero.
std::string zoomPercentageText(double zoomScale);

}  // namespace vxm
