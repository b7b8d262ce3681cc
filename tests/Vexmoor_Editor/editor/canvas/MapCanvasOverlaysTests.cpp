#include "Vexmoor_Editor/editor/canvas/MapCanvasOverlays.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

/// Paints on a clear image at 100 %, with cell (0, 0) in the top-left corner, and tells which pixels were touched.
class Sheet {
public:
    explicit Sheet(QSize size) : image_(size, QImage::Format_ARGB32_Premultiplied) { image_.fill(Qt::transparent); }

    template <class Paint>
    void paint(Paint paint)
    {
        QPainter painter(&image_);
        paint(painter);
    }

    bool isTouched(int x, int y) const { return qAlpha(image_.pixel(x, y)) != 0; }

    /// The smallest rectangle holding every touched pixel.
    QRect touched() const
    {
        QRect bounds;
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = 0; x < image_.width(); ++x) {
                if (isTouched(x, y))
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

private:
    QImage image_;
};

const MapCanvasGeometry geometry{.cellSize = 32, .scale = 1, .origin = {0, 0}, .width = 8, .height = 8};

TEST(MapCanvasOverlays, ARectangleCoversItsCornersInEitherOrder)
{
    for (const auto& [start, end] :
         {std::pair(MapCell{5, 2}, MapCell{3, 4}), std::pair(MapCell{3, 4}, MapCell{5, 2})}) {
        Sheet sheet({256, 256});
        sheet.paint([&](QPainter& painter) { MapCanvasRectangleHighlight{start, end}.paint(painter, geometry); });
        EXPECT_EQ(sheet.touched(), QRect(96, 64, 96, 96));
    }
    Sheet single({256, 256});
    single.paint([&](QPainter& painter) { MapCanvasRectangleHighlight{{2, 2}, {2, 2}}.paint(painter, geometry); });
    EXPECT_EQ(single.touched(), QRect(64, 64, 32, 32));
}

TEST(MapCanvasOverlays, MarksStayInsideTheirCells)
{
    const std::set<MapCell> cells{{1, 1}, {2, 1}};
    for (const double cellSize : {16.0, 32.0, 64.0}) {
        const MapCanvasGeometry sized{.cellSize = cellSize, .scale = 1, .width = 8, .height = 8};
        const auto side = static_cast<int>(cellSize);
        Sheet breach({256, 256});
        breach.paint([&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            MapCanvasBreachPanelOverlay::paintCell(painter, sized.cellRect({1, 1}), cellSize, 1);
        });
        // Only the dashed outline, centred on the panel's edge a point inside the cell, may reach beyond it.
        const int reach = std::max(0, static_cast<int>(std::max(cellSize * 0.0625, 2.0)) / 2 - 1);
        EXPECT_TRUE(QRect(side, side, side, side).adjusted(-reach, -reach, reach, reach).contains(breach.touched()))
            << cellSize;
        EXPECT_TRUE(breach.isTouched(side + side / 2, side + side / 2));

        Sheet set({256, 256});
        set.paint([&](QPainter& painter) {
            MapCanvasCellsOverlay{cells, Qt::red, Qt::blue}.paint(painter, sized, {{0, 0}, {7, 7}});
        });
        EXPECT_EQ(set.touched(), QRect(side, side, 2 * side, side)) << cellSize;
    }
}

TEST(MapCanvasOverlays, TheGridDrawsBothBorders)
{
    Sheet sheet({128, 96});
    const MapCanvasGeometry small{.cellSize = 32, .scale = 1, .origin = {16, 16}, .width = 3, .height = 2};
    sheet.paint([&](QPainter& painter) { GridOverlay{3, 2}.paint(painter, small, {{0, 0}, {2, 1}}); });
    std::vector<int> columns;
    for (int x = 0; x < 128; ++x) {
        if (sheet.isTouched(x, 40))
            columns.push_back(x);
    }
    EXPECT_THAT(columns, testing::ElementsAre(16, 48, 80, 112));
    EXPECT_TRUE(sheet.isTouched(30, 16) && sheet.isTouched(30, 48) && sheet.isTouched(30, 80));
    EXPECT_FALSE(sheet.isTouched(30, 90));

    Sheet none({128, 96});
    none.paint([&](QPainter& painter) { GridOverlay{0, 2}.paint(painter, small, {{0, 0}, {2, 1}}); });
    EXPECT_TRUE(none.touched().isEmpty());
}

}  // namespace
}  // namespace vxm::test
