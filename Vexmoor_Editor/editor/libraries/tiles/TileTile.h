#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/widgets/collections/Card.h"

namespace vxm {

/// "Static", "Autotile", "Laser", "Key Wall" or "Touch Wall".
std::string_view kindName(MapTileSource::Kind kind);

/// The line below a tile's name, such as "walls.png 0,48 · Vision" or "beam.png · Laser".
std::string flagsText(const MapTile& tile);

/// The card of a tile, in the library and in the palette.
ui::Card tileCard(const VexmoorMapDocument& document, const MapTile& tile);

}  // namespace vxm
