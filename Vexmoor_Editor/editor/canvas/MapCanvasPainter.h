#pragma once

#include "Vexmoor_Editor/editor/canvas/MapCanvasGeometry.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvasScene.h"

#include <QImage>

#include <optional>
#include <vector>

class QPainter;

namespace vxm {

/// What a frame of the canvas shows besides the level itself.
struct MapCanvasLayers {
    bool showGrid = true;
    bool showEntities = true;
    bool showCollisions = false;
    bool showBreachPanels = true;
    std::optional<MapCell> selectedCell;
    std::optional<MapCell> hoveredCell;
    const TriggerCanvasOverview* overview = nullptr;
    const TriggerCanvasPresentation* presentation = nullptr;
    const MapCanvasPreview* preview = nullptr;
};

/// Paints a level's layers, from its floor up to the highlights, over the cells of an area alone. It keeps each
/// sprite scaled to the cell size in device pixels, so that pixel art stays hard-edged and costs one copy per cell.
class MapCanvasPainter {
public:
    /// The painter works in device pixels.
    void paint(QPainter& painter, const MapCanvasScene& scene, const MapCanvasGeometry& geometry,
               const MapCanvasLayers& layers, const QRect& area);

private:
    struct Scaled {
        QSize size;
        QImage image;
    };

    const QImage* sprite(std::size_t index, QSize size);
    /// Scales a 16-pixel square to a cell, once for each size.
    static const QImage& scaled(std::vector<Scaled>& sizes, const QImage& source, QSize size);
    void prepare(const MapCanvasScene& scene, const MapCanvasGeometry& geometry);
    void paintFloor(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells, const QRect& area);
    void paintLevel(QPainter& painter, const MapCanvasGeometry& geometry, const MapCanvasLayers& layers,
                    const CellBounds& cells, const QRect& area);
    void paintEntities(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells);
    void paintTriggers(QPainter& painter, const MapCanvasGeometry& geometry, const MapCanvasLayers& layers,
                       const CellBounds& cells);
    void paintSpawnMarker(QPainter& painter, const MapCanvasGeometry& geometry, const TriggerCanvasSpawn& spawn,
                          MapCell cell, double opacity);

    const MapCanvasScene* scene_ = nullptr;
    std::uint64_t sceneSerial_ = 0;
    double deviceCellSize_ = 0;
    std::vector<std::vector<Scaled>> sprites_;
    QImage floor_;
    /// The floor's 16-pixel squares, row by row, when its sides are multiples of 16: each cell shows one of them.
    std::vector<QImage> floorPieces_;
    std::vector<std::vector<Scaled>> scaledFloorPieces_;
    Int floorColumns_ = 0;
    /// An opaque floor hides the level's background, which then needs no fill.
    bool floorIsOpaque_ = false;
};

}  // namespace vxm
