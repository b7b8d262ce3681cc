#pragma once

#include <QSize>

class QWidget;

namespace vxm {

/// Shows the harness's window, a letterbox around its view, with the view at `wanted` points where the screen's
/// available area holds it and the window's frame. Where it does not, the window is fitted to that area and the view
/// keeps its 16:9 shape at the largest size that fits, though never below the window's least size. Returns once the
/// window is on the screen, with the size in points at which the view draws.
QSize showPerformanceWindow(QWidget& window, QSize wanted);

}  // namespace vxm
