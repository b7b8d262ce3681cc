#include "Vexmoor_Editor/editor/canvas/MapCanvasPainter.h"
#include "tests/support/PlaceholderPackages.h"

#include <QPainter>

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

/// The level as the canvas paints it, with the given cell selected or none.
QImage painted(const MapCanvasScene& scene, const MapCanvasGeometry& geometry, std::optional<MapCell> selected)
{
    const QRect level = geometry.levelRect();
    QImage image(level.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    MapCanvasPainter().paint(painter, scene, geometry, {.selectedCell = selected}, level);
    return image;
}

/// Whether the pixel changed markedly in some colour channel: more than the accent differs from the exit's blue.
bool changed(const QImage& before, const QImage& after, QPoint pixel)
{
    const QRgb a = before.pixel(pixel);
    const QRgb b = after.pixel(pixel);
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >=
           48;
}

/// Whether the second image has an outline in the cell that the first lacks: a square, inset from the cell's edge by
/// some amount, every pixel of which has changed markedly.
bool hasNewOutline(const QImage& before, const QImage& after, const QRect& cell)
{
    for (QRect ring = cell; ring.width() > 0 && ring.height() > 0; ring.adjust(1, 1, -1, -1)) {
        bool whole = true;
        for (int x = ring.left(); x <= ring.right() && whole; ++x)
            whole = changed(before, after, {x, ring.top()}) && changed(before, after, {x, ring.bottom()});
        for (int y = ring.top(); y <= ring.bottom() && whole; ++y)
            whole = changed(before, after, {ring.left(), y}) && changed(before, after, {ring.right(), y});
        if (whole)
            return true;
    }
    return false;
}

TEST(MapCanvasPainter, TheSelectedCellStandsOutOnWhateverItHoldsAtEveryZoom)
{
    const VexmoorMapDocument document(playablePackage(playableCampaign({drawnLevel({
        "#####",
        "#S.E#",
        "#####",
    })})));
    const MapCanvasScene scene(document, document.campaign().levels.front());
    // The exit's marker is outlined in a blue much like the accent of the selection.
    const struct {
        const char* name;
        MapCell cell;
    } cells[] = {{"start", {1, 1}}, {"floor", {2, 1}}, {"exit", {3, 1}}};
    // 25 % and 100 %, on a screen at 200 %.
    for (const double cellSize : {8.0, 32.0}) {
        const MapCanvasGeometry geometry{.cellSize = cellSize, .scale = 2, .width = 5, .height = 3};
        const QImage unselected = painted(scene, geometry, std::nullopt);
        for (const auto& [name, cell] : cells) {
            SCOPED_TRACE(fmt::format("{} at {} points", name, cellSize));
            EXPECT_TRUE(hasNewOutline(unselected, painted(scene, geometry, cell), geometry.cellRect(cell)));
        }
    }
}

}  // namespace
}  // namespace vxm::test
