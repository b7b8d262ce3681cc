#include "Vexmoor_Editor/editor/canvas/MapCanvasPainter.h"

#include "Vexmoor_Editor/editor/canvas/MapCanvasOverlays.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using canvas::color;
using canvas::Hue;

/// Calls `paint` for each cell of the set that lies within the bounds; the set runs row by row.
template <class Paint>
void forCellsIn(const std::set<MapCell>& cells, const CellBounds& bounds, Paint paint)
{
    for (auto cell = cells.lower_bound({bounds.min.x, bounds.min.y}); cell != cells.end() && cell->y <= bounds.max.y;
         ++cell) {
        if (cell->x >= bounds.min.x && cell->x <= bounds.max.x)
            paint(*cell);
    }
}

/// Calls `paint` for each item of the visible rows whose column is within the bounds.
template <class Rows, class Column, class Paint>
void forRowsIn(const CellBounds& bounds, Rows rows, Column column, Paint paint)
{
    for (Int row = bounds.min.y; row <= bounds.max.y; ++row) {
        for (const auto& item : rows(row)) {
            if (const Int x = column(item); x >= bounds.min.x && x <= bounds.max.x)
                paint(item, MapCell{x, row});
        }
    }
}

void paintCells(QPainter& painter, const MapCanvasGeometry& geometry, const std::set<MapCell>& cells,
                const CellBounds& bounds, const QColor& fill, const QColor& stroke)
{
    forCellsIn(cells, bounds, [&](MapCell cell) {
        canvas::paintCellMark(painter, geometry.cellRect(cell), fill, stroke, geometry.scale);
    });
}

void paintGrid(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells)
{
    QColor line = ui::color(ui::Tone::secondary);
    line.setAlphaF(0.35F);
    const double width = geometry.scale;
    const QRect level = geometry.levelRect();
    // The vertical lines go cell by cell: the raster engine hands tall fills to other threads, which costs more than
    // it saves for lines this thin.
    for (Int row = cells.min.y; row <= cells.max.y; ++row) {
        const double top = geometry.edgeY(row);
        const double height = geometry.edgeY(row + 1) - top;
        for (Int column = cells.min.x; column <= cells.max.x + 1; ++column)
            painter.fillRect(QRectF(geometry.edgeX(column) - width / 2, top, width, height), line);
    }
    for (Int row = cells.min.y; row <= cells.max.y + 1; ++row)
        painter.fillRect(QRectF(level.left(), geometry.edgeY(row) - width / 2, level.width(), width), line);
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

}  // namespace

void MapCanvasPainter::prepare(const MapCanvasScene& scene, const MapCanvasGeometry& geometry)
{
    const double deviceCellSize = geometry.cellSize * geometry.scale;
    if (scene_ == &scene && sceneSerial_ == scene.serial() && deviceCellSize_ == deviceCellSize)
        return;
    const bool sceneChanged = sceneSerial_ != scene.serial();
    scene_ = &scene;
    sceneSerial_ = scene.serial();
    deviceCellSize_ = deviceCellSize;
    sprites_.assign(scene.spriteCount(), {});
    if (sceneChanged) {
        const QImage floor = ui::toQImage(scene.floorImage());
        floor_ = floor.isNull() ? QImage() : floor.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        floorPieces_.clear();
        floorColumns_ = 0;
        floorIsOpaque_ = !floor_.isNull() && isOpaque(floor_);
        constexpr int piece = MapAtlas::spriteSize;
        if (!floor_.isNull() && floor_.width() % piece == 0 && floor_.height() % piece == 0) {
            floorColumns_ = floor_.width() / piece;
            for (int y = 0; y < floor_.height(); y += piece) {
                for (int x = 0; x < floor_.width(); x += piece)
                    floorPieces_.push_back(floor_.copy(x, y, piece, piece));
            }
        }
    }
    scaledFloorPieces_.assign(floorPieces_.size(), {});
}

const QImage& MapCanvasPainter::scaled(std::vector<Scaled>& sizes, const QImage& source, QSize size)
{
    for (const Scaled& each : sizes) {
        if (each.size == size)
            return each.image;
    }
    // Nearest neighbour, so that every pixel of the art stays a hard square.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return sizes.emplace_back(Scaled{size, std::move(image)}).image;
}

const QImage* MapCanvasPainter::sprite(std::size_t index, QSize size)
{
    std::vector<Scaled>& sizes = sprites_[index];
    if (sizes.empty() || sizes.front().size != size)
        return &scaled(sizes, ui::toQImage(scene_->sprite(index).image), size);
    return &sizes.front().image;
}

void MapCanvasPainter::paint(QPainter& painter, const MapCanvasScene& scene, const MapCanvasGeometry& geometry,
                             const MapCanvasLayers& layers, const QRect& area)
{
    prepare(scene, geometry);
    const auto cells = geometry.cellsIn(area);
    if (!cells)
        return;
    painter.save();
    painter.setClipRect(area);
    if (!floorIsOpaque_)
        painter.fillRect(geometry.levelRect().intersected(area), ui::color(ui::Surface::content));
    paintFloor(painter, geometry, *cells, area);
    paintLevel(painter, geometry, layers, *cells, area);
    painter.restore();
}

void MapCanvasPainter::paintFloor(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells,
                                  const QRect& area)
{
    if (floor_.isNull())
        return;
    if (floorColumns_ > 0) {
        // Square by square, which copies pixels where a scaled fill would have to sample each one.
        const Int rows = static_cast<Int>(floorPieces_.size()) / floorColumns_;
        for (Int y = cells.min.y; y <= cells.max.y; ++y) {
            for (Int x = cells.min.x; x <= cells.max.x; ++x) {
                const auto index = static_cast<std::size_t>(y % rows * floorColumns_ + x % floorColumns_);
                const QRect rect = geometry.cellRect({x, y});
                painter.drawImage(rect.topLeft(), scaled(scaledFloorPieces_[index], floorPieces_[index], rect.size()));
            }
        }
        return;
    }
    // One tiled fill: the image repeats every 16 of its pixels per cell.
    QBrush brush(floor_);
    const double factor = geometry.cellSize * geometry.scale / 16;
    brush.setTransform(QTransform::fromTranslate(geometry.origin.x(), geometry.origin.y()).scale(factor, factor));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(geometry.levelRect().intersected(area), brush);
    painter.restore();
}

void MapCanvasPainter::paintLevel(QPainter& painter, const MapCanvasGeometry& geometry, const MapCanvasLayers& layers,
                                  const CellBounds& cells, const QRect& area)
{
    const MapCanvasScene& scene = *scene_;
    const auto drawSprite = [&](std::size_t index, const QRect& rect) {
        painter.drawImage(rect.topLeft(), *sprite(index, rect.size()));
    };

    forRowsIn(
        cells, [&](Int row) -> const auto& { return scene.lasers(row); },
        [](const LaserPreviewCell& beam) { return beam.cell.x; },
        [&](const LaserPreviewCell& beam, MapCell cell) { drawSprite(beam.sprite, geometry.cellRect(cell)); });
    forRowsIn(
        cells, [&](Int row) -> const auto& { return scene.tiles(row); },
        [](const PlacedTile& tile) { return tile.placement.x; },
        [&](const PlacedTile& tile, MapCell cell) { drawSprite(tile.sprite, geometry.cellRect(cell)); });

    const double side = geometry.cellSize * geometry.scale;
    const int pixels = static_cast<int>(std::lround(side));
    for (const KeyWallMotifPreview& motif : scene.motifs()) {
        const QRect rect(geometry.origin.x() + static_cast<int>(std::lround(motif.midpointX * side)),
                         geometry.origin.y() + static_cast<int>(std::lround(motif.midpointY * side)), pixels, pixels);
        if (rect.intersects(area))
            drawSprite(motif.sprite, rect);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    const auto columns = [](const Int& x) { return x; };
    if (layers.showCollisions) {
        forRowsIn(
            cells, [&](Int row) -> const auto& { return scene.collisionColumns(row); }, columns,
            [&](Int, MapCell cell) {
                canvas::paintCellMark(painter, geometry.cellRect(cell), color(Hue::red, 0.2), color(Hue::red, 0.85),
                                      geometry.scale);
            });
    }
    if (layers.showBreachPanels && scene.hasBreachPanels()) {
        forRowsIn(
            cells, [&](Int row) -> const auto& { return scene.breachPanelColumns(row); }, columns,
            [&](Int, MapCell cell) {
                canvas::paintBreachPanel(painter, geometry.cellRect(cell), geometry.cellSize, geometry.scale);
            });
    }
    if (layers.showGrid) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        paintGrid(painter, geometry, cells);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    paintTriggers(painter, geometry, layers, cells);
}

void MapCanvasPainter::paintEntities(QPainter& painter, const MapCanvasGeometry& geometry, const CellBounds& cells)
{
    const MapCanvasScene& scene = *scene_;
    forRowsIn(
        cells, [&](Int row) -> const auto& { return scene.entities(row); },
        [](const PlacedEntity& placed) { return placed.entity.cell.x; },
        [&](const PlacedEntity& placed, MapCell cell) {
            const QRect rect = geometry.cellRect(cell);
            const QImage* image = placed.sprite ? sprite(*placed.sprite, rect.size()) : nullptr;
            if (placed.entity.isMob())
                canvas::paintMobMarker(painter, rect, image, placed.entity.facing, geometry.scale);
            else if (image)
                painter.drawImage(rect.topLeft(), *image);
        });
    const MapLevel& level = scene.level();
    if (cells.contains(level.startCell))
        canvas::paintStartMarker(painter, geometry.cellRect(level.startCell), geometry.scale);
    if (level.exitCell && cells.contains(*level.exitCell))
        canvas::paintExitMarker(painter, geometry.cellRect(*level.exitCell), geometry.scale);
}

void MapCanvasPainter::paintSpawnMarker(QPainter& painter, const MapCanvasGeometry& geometry,
                                        const TriggerCanvasSpawn& spawn, MapCell cell, double opacity)
{
    const QRect rect = geometry.cellRect(cell);
    const auto index = scene_->mobSprite(spawn.mobID);
    painter.setOpacity(opacity);
    canvas::paintTriggerSpawnMarker(painter, rect, index ? sprite(*index, rect.size()) : nullptr, spawn.facing,
                                    static_cast<int>(spawn.number), geometry.scale);
    painter.setOpacity(1);
}

void MapCanvasPainter::paintTriggers(QPainter& painter, const MapCanvasGeometry& geometry,
                                     const MapCanvasLayers& layers, const CellBounds& cells)
{
    const TriggerCanvasPresentation* presentation = layers.presentation;
    const MapCanvasPreview* preview = layers.preview;
    const double scale = geometry.scale;

    if (layers.overview && !layers.overview->regionCells.empty())
        paintCells(painter, geometry, layers.overview->regionCells, cells, color(Hue::cyan, 0.08),
                   color(Hue::cyan, 0.38));
    if (presentation) {
        paintCells(painter, geometry, presentation->otherRegionCells, cells, color(Hue::cyan, 0.08),
                   color(Hue::cyan, 0.38));
        if (presentation->isCreating)
            paintCells(painter, geometry, presentation->regionCells, cells, color(Hue::orange, 0.2),
                       color(Hue::orange, 0.95));
        else
            paintCells(painter, geometry, presentation->regionCells, cells, color(Hue::purple, 0.22),
                       color(Hue::purple, 0.9));
        if (const auto& region = presentation->regionPreview) {
            const bool valid = region->isValid;
            paintCells(painter, geometry, region->candidateCells, cells,
                       valid ? color(Hue::accent, 0.2) : color(Hue::red, 0.24),
                       valid ? color(Hue::accent, 0.9) : color(Hue::red));
            paintCells(painter, geometry, region->gestureCells, cells,
                       valid ? color(Hue::white, 0.08) : color(Hue::red, 0.16),
                       valid ? color(Hue::white, 0.75) : color(Hue::red));
        }
    }

    if (layers.showEntities)
        paintEntities(painter, geometry, cells);

    if (!presentation && preview && !preview->strokeCells.empty()) {
        const bool paints = preview->strokeKind == MapCanvasStrokeKind::paint;
        paintCells(painter, geometry, preview->strokeCells, cells,
                   paints ? color(Hue::accent, 0.18) : color(Hue::red, 0.16),
                   paints ? color(Hue::accent, 0.8) : color(Hue::red, 0.75));
    }

    if (presentation) {
        for (const TriggerCanvasSpawn& spawn : presentation->spawns) {
            if (!cells.contains(spawn.cell))
                continue;
            if (presentation->selectedSpawn == spawn.id)
                canvas::paintHighlight(painter, geometry.cellRect(spawn.cell), color(Hue::purple, 0.16),
                                       color(Hue::white), 2, scale);
            const bool isDragged = preview && preview->spawnDrag == spawn.id;
            paintSpawnMarker(painter, geometry, spawn, spawn.cell, isDragged ? 0.4 : 1);
        }
        if (const auto& move = presentation->spawnMovePreview) {
            const auto spawn = std::ranges::find(presentation->spawns, move->handle, &TriggerCanvasSpawn::id);
            if (spawn != presentation->spawns.end() && cells.contains(move->cell)) {
                canvas::paintHighlight(painter, geometry.cellRect(move->cell),
                                       move->isValid ? color(Hue::accent, 0.18) : color(Hue::red, 0.22),
                                       move->isValid ? color(Hue::accent) : color(Hue::red), 3, scale);
                paintSpawnMarker(painter, geometry, *spawn, move->cell, 0.72);
            }
        }
    }
    if (layers.overview) {
        for (const TriggerCanvasSpawn& spawn : layers.overview->spawns) {
            if (cells.contains(spawn.cell))
                paintSpawnMarker(painter, geometry, spawn, spawn.cell, 1);
        }
    }

    if (layers.hoveredCell && layers.hoveredCell != layers.selectedCell && cells.contains(*layers.hoveredCell))
        canvas::paintHighlight(painter, geometry.cellRect(*layers.hoveredCell), color(Hue::white, 0.08),
                               color(Hue::white, 0.45), 1, scale);
    if (!presentation && layers.selectedCell && cells.contains(*layers.selectedCell))
        canvas::paintHighlight(painter, geometry.cellRect(*layers.selectedCell), color(Hue::accent, 0.12),
                               color(Hue::accent), 2, scale);
    if (!presentation && preview && preview->rectangleStart && preview->rectangleEnd) {
        const CellBounds rectangle = CellBounds::between(*preview->rectangleStart, *preview->rectangleEnd);
        canvas::paintRectangleHighlight(painter, geometry.cellsRect(rectangle), scale);
    }
}

}  // namespace vxm
