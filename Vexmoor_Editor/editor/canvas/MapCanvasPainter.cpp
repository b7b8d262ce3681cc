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
        const QRect rect(geometry.origin.x() + toPixel(motif.midpointX * side),
                         geometry.origin.y() + toPixel(motif.midpointY * side), pixels, pixels);
        if (rect.intersects(area))
            drawSprite(motif.sprite, rect);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    const auto columns = [](const Int& x) { return x; };
    if (layers.showCollisions) {
        forRowsIn(
            cells, [&](Int row) -> const auto& { return scene.collisionColumns(row); }, columns,
            [&](Int, MapCell cell) {
                MapCanvasCellsOverlay::paintCell(painter, geometry.cellRect(cell), color(Hue::red, 0.2),
                                                 color(Hue::red, 0.85), geometry.scale);
            });
    }
    if (layers.showBreachPanels && scene.hasBreachPanels()) {
        forRowsIn(
            cells, [&](Int row) -> const auto& { return scene.breachPanelColumns(row); }, columns,
            [&](Int, MapCell cell) {
                MapCanvasBreachPanelOverlay::paintCell(painter, geometry.cellRect(cell), geometry.cellSize,
                                                       geometry.scale);
            });
    }
    if (layers.showGrid) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        GridOverlay{scene.level().width, scene.level().height}.paint(painter, geometry, cells);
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
                MobSpawnMarker{image, placed.entity.facing}.paint(painter, rect, geometry.scale);
            else if (image)
                painter.drawImage(rect.topLeft(), *image);
        });
    const MapLevel& level = scene.level();
    if (cells.contains(level.startCell))
        StartCellMarker{}.paint(painter, geometry.cellRect(level.startCell), geometry.scale);
    if (level.exitCell && cells.contains(*level.exitCell))
        ExitCellMarker{}.paint(painter, geometry.cellRect(*level.exitCell), geometry.scale);
}

void MapCanvasPainter::paintSpawnMarker(QPainter& painter, const MapCanvasGeometry& geometry,
                                        const TriggerCanvasSpawn& spawn, MapCell cell, double opacity)
{
    const QRect rect = geometry.cellRect(cell);
    const auto index = scene_->mobSprite(spawn.mobID);
    painter.setOpacity(opacity);
    TriggerSpawnMarker{index ? sprite(*index, rect.size()) : nullptr, spawn.facing, static_cast<int>(spawn.number)}
        .paint(painter, rect, geometry.scale);
    painter.setOpacity(1);
}

void MapCanvasPainter::paintTriggers(QPainter& painter, const MapCanvasGeometry& geometry,
                                     const MapCanvasLayers& layers, const CellBounds& cells)
{
    const TriggerCanvasPresentation* presentation = layers.presentation;
    const MapCanvasPreview* preview = layers.preview;

    if (layers.overview && !layers.overview->regionCells.empty())
        MapCanvasCellsOverlay{layers.overview->regionCells, color(Hue::cyan, 0.08), color(Hue::cyan, 0.38)}.paint(
            painter, geometry, cells);
    if (presentation) {
        MapCanvasCellsOverlay{presentation->otherRegionCells, color(Hue::cyan, 0.08), color(Hue::cyan, 0.38)}.paint(
            painter, geometry, cells);
        if (presentation->isCreating)
            MapCanvasCellsOverlay{presentation->regionCells, color(Hue::orange, 0.2), color(Hue::orange, 0.95)}.paint(
                painter, geometry, cells);
        else
            MapCanvasCellsOverlay{presentation->regionCells, color(Hue::purple, 0.22), color(Hue::purple, 0.9)}.paint(
                painter, geometry, cells);
        if (const auto& region = presentation->regionPreview) {
            const bool valid = region->isValid;
            MapCanvasCellsOverlay{region->candidateCells, valid ? color(Hue::accent, 0.2) : color(Hue::red, 0.24),
                                  valid ? color(Hue::accent, 0.9) : color(Hue::red)}
                .paint(painter, geometry, cells);
            MapCanvasCellsOverlay{region->gestureCells, valid ? color(Hue::white, 0.08) : color(Hue::red, 0.16),
                                  valid ? color(Hue::white, 0.75) : color(Hue::red)}
                .paint(painter, geometry, cells);
        }
    }

    if (layers.showEntities)
        paintEntities(painter, geometry, cells);

    if (!presentation && preview && !preview->strokeCells.empty()) {
        const bool paints = preview->strokeKind == MapCanvasStrokeKind::paint;
        MapCanvasCellsOverlay{preview->strokeCells, paints ? color(Hue::accent, 0.18) : color(Hue::red, 0.16),
                              paints ? color(Hue::accent, 0.8) : color(Hue::red, 0.75)}
            .paint(painter, geometry, cells);
    }

    if (presentation) {
        for (const TriggerCanvasSpawn& spawn : presentation->spawns) {
            if (!cells.contains(spawn.cell))
                continue;
            if (presentation->selectedSpawn == spawn.id)
                MapCanvasCellHighlight{spawn.cell, color(Hue::purple, 0.16), color(Hue::white), 2}.paint(painter,
                                                                                                         geometry);
            const bool isDragged = preview && preview->spawnDrag == spawn.id;
            paintSpawnMarker(painter, geometry, spawn, spawn.cell, isDragged ? 0.4 : 1);
        }
        if (const auto& move = presentation->spawnMovePreview) {
            const auto spawn = std::ranges::find(presentation->spawns, move->handle, &TriggerCanvasSpawn::id);
            if (spawn != presentation->spawns.end() && cells.contains(move->cell)) {
                MapCanvasCellHighlight{move->cell, move->isValid ? color(Hue::accent, 0.18) : color(Hue::red, 0.22),
                                       move->isValid ? color(Hue::accent) : color(Hue::red), 3}
                    .paint(painter, geometry);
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
        MapCanvasCellHighlight{*layers.hoveredCell, color(Hue::white, 0.08), color(Hue::white, 0.45), 1}.paint(
            painter, geometry);
    // The exit's marker is outlined in a blue much like the accent, and at a small zoom it is blue all over.
    if (!presentation && layers.selectedCell && cells.contains(*layers.selectedCell))
        MapCanvasCellHighlight{*layers.selectedCell, color(Hue::accent, 0.12), color(Hue::accent), 2, color(Hue::white)}
            .paint(painter, geometry);
    if (!presentation && preview && preview->rectangleStart && preview->rectangleEnd) {
        MapCanvasRectangleHighlight{*preview->rectangleStart, *preview->rectangleEnd}.paint(painter, geometry);
    }
}

}  // namespace vxm
