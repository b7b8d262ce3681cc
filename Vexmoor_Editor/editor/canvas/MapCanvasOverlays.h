#pragma once

#include "VXMMapCore/model/MapFacing.h"

#include <QColor>

class QImage;
class QPainter;
class QRectF;

// The marks that the canvas lays over a level's cells. Each takes the cell's rectangle in device pixels and `scale`,
// the device pixels per point, so that line widths and gaps are given in points as everywhere else.
namespace vxm::canvas {

/// The canvas's named colours, which follow the appearance.
enum class Hue { red, orange, green, blue, cyan, purple, accent, white, clear };
QColor color(Hue hue, double opacity = 1);

/// A cell of a set: inset 1 point, filled, with a 2-point outline on its edge.
void paintCellMark(QPainter& painter, const QRectF& cell, const QColor& fill, const QColor& stroke, double scale);

/// A breach panel: tinted, hatched at 45 degrees within the cell, and outlined with dashes.
void paintBreachPanel(QPainter& painter, const QRectF& cell, double cellSize, double scale);

/// A filled rectangle whose outline lies inside it.
void paintHighlight(QPainter& painter, const QRectF& bounds, const QColor& fill, const QColor& stroke, double lineWidth,
                    double scale);

/// The dashed rectangle of a rectangle gesture.
void paintRectangleHighlight(QPainter& painter, const QRectF& bounds, double scale);

void paintStartMarker(QPainter& painter, const QRectF& cell, double scale);
void paintExitMarker(QPainter& painter, const QRectF& cell, double scale);

/// A mob's sprite, or a red square without one, under an arrow towards its facing.
void paintMobMarker(QPainter& painter, const QRectF& cell, const QImage* sprite, MapFacing facing, double scale);

/// An enemy that a trigger spawns: as a mob, with its number within the trigger.
void paintTriggerSpawnMarker(QPainter& painter, const QRectF& cell, const QImage* sprite, MapFacing facing, int number,
                             double scale);

}  // namespace vxm::canvas
