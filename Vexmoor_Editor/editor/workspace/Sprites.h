#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <QImage>

// The pictures of definitions and files. Each shares the pixels of the document's preview cache, and is null when the
// file is missing or damaged or the cell lies outside it.
namespace vxm {

/// The cell that stands for a tile of this kind in lists and previews.
MapAtlasOrigin previewOrigin(const MapTileSource& source);

QImage spriteImage(const VexmoorMapDocument& document, const WADImagePath& path, MapAtlasOrigin origin);
QImage spriteImage(const VexmoorMapDocument& document, const MapTile& tile);
QImage spriteImage(const VexmoorMapDocument& document, const MapMob& mob);
QImage spriteImage(const VexmoorMapDocument& document, const MapPowerup& powerup);
/// The key that opens a key wall.
QImage keySpriteImage(const VexmoorMapDocument& document, const MapTile& keyWall);
QImage wholeImage(const VexmoorMapDocument& document, const WADImagePath& path);

}  // namespace vxm
