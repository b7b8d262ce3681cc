#include "Vexmoor_Editor/editor/canvas/MapCanvasOverlays.h"

#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using canvas::color;
using canvas::Hue;

constexpr double markerSymbolShare = 0.5;
constexpr double arrowShare = 0.3;
constexpr double arrowDistance = 0.28;
constexpr double shadowOpacity = 0.5;
constexpr double shadowRadius = 1;

QColor either(QRgb light, QRgb dark)
{
    return QColor::fromRgba(ui::appearance() == ui::Appearance::light ? light : dark);
}

QPen pen(const QColor& color, double width, bool isDashed = false)
{
    QPen stroke(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    stroke.setMiterLimit(10);
    if (isDashed && width > 0)
        stroke.setDashPattern({6 / width, 3 / width});
    return stroke;
}

/// Strokes the outline inside the rectangle.
void strokeInside(QPainter& painter, const QRectF& bounds, const QPen& stroke)
{
    const double half = stroke.widthF() / 2;
    painter.setPen(stroke);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds.adjusted(half, half, -half, -half));
}

/// A symbol with a soft dark halo, drawn once for each name, size and colour.
const QImage& symbolStamp(std::string_view name, int side, const QColor& color, int blur)
{
    static QHash<QString, QImage> stamps;
    const QString key = QString("%1/%2/%3/%4")
                            .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                            .arg(side)
                            .arg(color.rgba())
                            .arg(blur);
    if (const auto found = stamps.constFind(key); found != stamps.cend())
        return *found;
    if (stamps.size() > 512)
        stamps.clear();

    const int padding = blur + 1;
    const QRectF glyph(padding, padding, side, side);
    QImage shadow(side + 2 * padding, side + 2 * padding, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::paintSymbol(painter, name, glyph, Qt::black);
    }
    QImage stamp(shadow.size(), QImage::Format_ARGB32_Premultiplied);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    const int taps = (2 * blur + 1) * (2 * blur + 1);
    painter.setOpacity(std::min(1.0, shadowOpacity * 3 / taps));
    for (int dy = -blur; dy <= blur; ++dy) {
        for (int dx = -blur; dx <= blur; ++dx)
            painter.drawImage(QPoint(dx, dy), shadow);
    }
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::paintSymbol(painter, name, glyph, color);
    painter.end();
    return *stamps.insert(key, stamp);
}

/// Draws the stamp centred on `centre`.
void stampSymbol(QPainter& painter, std::string_view name, QPointF centre, double side, const QColor& color,
                 double scale)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(side)));
    const int blur = std::max(1, static_cast<int>(std::lround(shadowRadius * scale)));
    const QImage& stamp = symbolStamp(name, pixels, color, blur);
    painter.drawImage(centre - QPointF(stamp.width(), stamp.height()) / 2, stamp);
}

void paintCellMarker(QPainter& painter, const QRectF& cell, const QColor& tint, std::string_view symbol, double scale)
{
    painter.fillRect(cell, QColor(tint.red(), tint.green(), tint.blue(), 64));
    strokeInside(painter, cell, pen(tint, 2 * scale));
    stampSymbol(painter, symbol, cell.center(), cell.width() * markerSymbolShare, tint, scale);
}

void paintSprite(QPainter& painter, const QRectF& cell, const QImage& sprite)
{
    if (sprite.size() == cell.size().toSize())
        painter.drawImage(cell.topLeft(), sprite);
    else
        painter.drawImage(cell, sprite);
}

void paintFacingArrow(QPainter& painter, const QRectF& cell, MapFacing facing, double scale)
{
    painter.save();
    painter.translate(cell.center());
    painter.rotate(degrees(facing));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, facing != MapFacing::up);
    stampSymbol(painter, "arrowtriangle.up.fill", {0, -arrowDistance * cell.height()}, cell.width() * arrowShare,
                color(Hue::red), scale);
    painter.restore();
}

}  // namespace

QColor canvas::color(Hue hue, double opacity)
{
    QColor base;
    switch (hue) {
    case Hue::red: base = ui::color(ui::Tone::error); break;
    case Hue::orange: base = ui::color(ui::Tone::warning); break;
    case Hue::green: base = ui::color(ui::Tone::success); break;
    case Hue::blue: base = either(0xff0a66e0, 0xff4a95ff); break;
    case Hue::cyan: base = either(0xff0096b4, 0xff50d2ec); break;
    case Hue::purple: base = either(0xff8a3fd1, 0xffbb82f5); break;
    case Hue::accent: base = ui::color(ui::Tone::accent); break;
    case Hue::white: base = Qt::white; break;
    case Hue::clear: return Qt::transparent;
    }
    base.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return base;
}

void MapCanvasCellsOverlay::paint(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& bounds) const
{
    // The set runs row by row.
    for (auto cell = cells.lower_bound(bounds.min); cell != cells.end() && cell->y <= bounds.max.y; ++cell) {
        if (cell->x >= bounds.min.x && cell->x <= bounds.max.x)
            paintCell(painter, geometry.cellRect(*cell), fillColor, strokeColor, geometry.scale);
    }
}

void MapCanvasCellsOverlay::paintCell(QPainter& painter, const QRectF& cell, const QColor& fill, const QColor& stroke,
                                      double scale)
{
    const QRectF inset = cell.adjusted(scale, scale, -scale, -scale);
    painter.fillRect(inset, fill);
    painter.setPen(pen(stroke, 2 * scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inset);
}

void MapCanvasBreachPanelOverlay::paintCell(QPainter& painter, const QRectF& cell, double cellSize, double scale)
{
    const QRectF panel = cell.adjusted(scale, scale, -scale, -scale);
    painter.fillRect(panel, color(Hue::orange, 0.22));

    painter.save();
    painter.setClipRect(panel, Qt::IntersectClip);
    painter.setPen(pen(color(Hue::orange, 0.72), std::max(cellSize / 24, 1.0) * scale));
    const double spacing = std::max(cellSize / 5, 5.0) * scale;
    // Counted in whole steps, so that rounding cannot add or drop a stripe.
    const double first = panel.left() - panel.height();
    const auto stripes = static_cast<int>(std::floor((panel.right() - first) / spacing));
    for (int stripe = 0; stripe <= stripes; ++stripe) {
        const double t = first + stripe * spacing;
        painter.drawLine(QPointF(t, panel.bottom()), QPointF(t + panel.height(), panel.top()));
    }
    painter.restore();

    painter.setPen(pen(color(Hue::orange), std::max(cellSize * 0.0625, 2.0) * scale, true));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel);
}

void GridOverlay::paint(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells) const
{
    if (width <= 0 || height <= 0)
        return;
    QColor line = ui::color(ui::Tone::secondary);
    line.setAlphaF(0.35F);
    const double thickness = geometry.scale;
    const QRect level = geometry.levelRect();
    // The vertical lines go cell by cell: the raster engine hands tall fills to other threads, which costs more than
    // it saves for lines this thin.
    for (Int row = cells.min.y; row <= cells.max.y; ++row) {
        const double top = geometry.edgeY(row);
        const double rowHeight = geometry.edgeY(row + 1) - top;
        for (Int column = cells.min.x; column <= cells.max.x + 1; ++column)
            painter.fillRect(QRectF(geometry.edgeX(column) - thickness / 2, top, thickness, rowHeight), line);
    }
    for (Int row = cells.min.y; row <= cells.max.y + 1; ++row)
        painter.fillRect(QRectF(level.left(), geometry.edgeY(row) - thickness / 2, level.width(), thickness), line);
}

void MapCanvasCellHighlight::paint(QPainter& painter, const MapCanvasGeometry& geometry) const
{
    const QRectF bounds = geometry.cellRect(cell);
    painter.fillRect(bounds, fillColor);
    const double width = lineWidth * geometry.scale;
    strokeInside(painter, bounds, pen(strokeColor, width));
    if (edgeColor.alpha() > 0)
        strokeInside(painter, bounds.adjusted(width, width, -width, -width), pen(edgeColor, geometry.scale));
}

void MapCanvasRectangleHighlight::paint(QPainter& painter, const MapCanvasGeometry& geometry) const
{
    const QRectF bounds = geometry.cellsRect(CellBounds::between(start, end));
    painter.fillRect(bounds, color(Hue::accent, 0.12));
    strokeInside(painter, bounds, pen(color(Hue::accent), 2 * geometry.scale, true));
}

void StartCellMarker::paint(QPainter& painter, const QRectF& cell, double scale) const
{
    paintCellMarker(painter, cell, color(Hue::green), "location.fill", scale);
}

void ExitCellMarker::paint(QPainter& painter, const QRectF& cell, double scale) const
{
    paintCellMarker(painter, cell, color(Hue::blue), "door.left.hand.open", scale);
}

void MobSpawnMarker::paint(QPainter& painter, const QRectF& cell, double scale) const
{
    if (image && !image->isNull())
        paintSprite(painter, cell, *image);
    else
        painter.fillRect(cell, color(Hue::red, 0.25));
    strokeInside(painter, cell, pen(color(Hue::red, 0.8), 1.5 * scale));
    paintFacingArrow(painter, cell, facing, scale);
}

void TriggerSpawnMarker::paint(QPainter& painter, const QRectF& cell, double scale) const
{
    if (image && !image->isNull())
        paintSprite(painter, cell, *image);
    else
        painter.fillRect(cell, color(Hue::purple, 0.25));
    strokeInside(painter, cell, pen(color(Hue::purple, 0.9), 1.5 * scale));
    paintFacingArrow(painter, cell, facing, scale);

    // The number needs room to be read; below that the order shows in the trigger's panel alone.
    constexpr double smallestNumberedCell = 20;
    if (cell.width() < smallestNumberedCell * scale)
        return;
    QFont font = ui::font(ui::TextRole::caption2);
    font.setWeight(QFont::Bold);
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(cell.height() * 0.28))));
    const QString text = QString::number(number);
    const QFontMetricsF metrics(font);
    const double height = metrics.height();
    const QRectF badge(cell.left() + scale, cell.top() + scale,
                       std::max(height, metrics.horizontalAdvance(text) + height / 2), height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(Hue::purple));
    painter.drawRoundedRect(badge, height / 2, height / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace vxm
