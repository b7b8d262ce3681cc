#pragma once

#include "VXMMapCore/model/MapFacing.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvasGeometry.h"

#include <QColor>

#include <set>

class QImage;
class QPainter;
class QRectF;

// The marks that the canvas lays over a level's cells. Each paints in device pixels, and takes `scale`, the device
// pixels per point, so that line widths and gaps are given in points as everywhere else.
namespace vxm {

namespace canvas {

/// The canvas's named colours, which follow the appearance.
enum class Hue { red, orange, green, blue, cyan, purple, accent, white, clear };
QColor color(Hue hue, double opacity = 1);

}  // namespace canvas

/// The lines between the cells, both borders included.
struct GridOverlay {
    Int width = 0;
    Int height = 0;

    /// Only the lines of the cells within `cells`.
    void paint(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells) const;
};

/// A set of cells alike: each inset 1 point, filled, with a 2-point outline on its edge.
struct MapCanvasCellsOverlay {
    const std::set<MapCell>& cells;
    QColor fillColor;
    QColor strokeColor;

    /// Only the cells within `bounds`.
    void paint(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& bounds) const;
    static void paintCell(QPainter& painter, const QRectF& cell, const QColor& fill, const QColor& stroke,
                          double scale);
};

/// Breach panels: tinted, hatched at 45 degrees within the cell, and outlined with dashes.
struct MapCanvasBreachPanelOverlay {
    static void paintCell(QPainter& painter, const QRectF& cell, double cellSize, double scale);
};

/// One cell, filled, with its outline inside it.
struct MapCanvasCellHighlight {
    MapCell cell;
    QColor fillColor;
    QColor strokeColor;
    double lineWidth = 1;
    /// A 1-point line just inside the outline, so that the highlight shows on a mark outlined in its own colour.
    QColor edgeColor = Qt::transparent;

    void paint(QPainter& painter, const MapCanvasGeometry& geometry) const;
};

/// The dashed rectangle of a rectangle gesture, between two corners in either order.
struct MapCanvasRectangleHighlight {
    MapCell start;
    MapCell end;

    void paint(QPainter& painter, const MapCanvasGeometry& geometry) const;
};

/// The level's start, one cell in size.
struct StartCellMarker {
    void paint(QPainter& painter, const QRectF& cell, double scale) const;
};

/// The level's exit, one cell in size.
struct ExitCellMarker {
    void paint(QPainter& painter, const QRectF& cell, double scale) const;
};

/// A mob's sprite, or a red square without one, under an arrow towards its facing.
struct MobSpawnMarker {
    const QImage* image = nullptr;
    MapFacing facing = MapFacing::up;

    void paint(QPainter& painter, const QRectF& cell, double scale) const;
};

/// An enemy that a trigger spawns: as a mob, with its number within the trigger.
struct TriggerSpawnMarker {
    const QImage* image = nullptr;
    MapFacing facing = MapFacing::up;
    int number = 1;

    void paint(QPainter& painter, const QRectF& cell, double scale) const;
};

}  // namespace vxm
