#include "Vexmoor_Editor/editor/canvas/MapCanvasZoomControls.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/CanvasZoom.h"

#include <QPainter>

#include <cmath>

namespace vxm {
namespace {

constexpr int cornerRadius = 8;
constexpr int dividerHeight = 16;
constexpr int percentageWidth = 42;

/// The width of the widest percentage the zoom's range shows, whatever the font's digits, so that the buttons beside
/// it stay where they are as the zoom changes.
int widestPercentageWidth()
{
    const std::size_t digits = zoomPercentageText(CanvasZoom::maximum).size() - 1;
    int widest = percentageWidth;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, ui::smallButtonWidth(std::string(digits, digit) + "%"));
    return widest;
}

/// A rounded plate in the window's colour, so that the strip reads over any level.
class Plate : public QWidget {
public:
    Plate() { setAttribute(Qt::WA_NoSystemBackground); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::paintBox(painter, rect(), ui::color(ui::Surface::window), ui::color(ui::Surface::outline), 1, cornerRadius);
    }
};

}  // namespace

std::string zoomPercentageText(double zoomScale)
{
    return fmt::format("{}%", std::llround(zoomScale * 100));
}

ui::View zoomControls(MapCanvasZoomControls controls)
{
    const auto scale = controls.zoomScale;
    const ui::View percentage = ui::smallButton([scale] { return zoomPercentageText(scale()); }, controls.actualSize)
                                    .help("Actual Size")
                                    // Live, so that it follows the title, which names the button anew at each refresh.
                                    .accessibleName([] { return std::string("Actual Size"); });
    percentage->setMinimumWidth(widestPercentageWidth());

    auto* plate = new Plate;
    ui::setContent(plate,
                   ui::row({ui::iconButton("minus.magnifyingglass", "Zoom Out", controls.zoomOut), percentage,
                            ui::iconButton("plus.magnifyingglass", "Zoom In", controls.zoomIn),
                            ui::verticalDivider().height(dividerHeight),
                            ui::iconButton("arrow.up.left.and.arrow.down.right", "Zoom to Fit", controls.zoomToFit)},
                           {.spacing = 4, .margins = ui::inset(8, 6)}));
    return plate;
}

}  // namespace vxm
