#include "Vexmoor_Editor/editor/libraries/tiles/TileTile.h"

#include "Vexmoor_Editor/editor/workspace/Sprites.h"

namespace vxm {

std::string_view kindName(MapTileSource::Kind kind)
{
    switch (kind) {
    case MapTileSource::Kind::staticTile: return "Static";
    case MapTileSource::Kind::autotile: return "Autotile";
    case MapTileSource::Kind::laser: return "Laser";
    case MapTileSource::Kind::keyWall: return "Key Wall";
    case MapTileSource::Kind::touchWall: return "Touch Wall";
    }
    fatal("Unknown kind of tile");
}

std::string flagsText(const MapTile& tile)
{
    const MapTileSource& source = tile.source;
    const std::string marker = source.kind == MapTileSource::Kind::staticTile
                                   ? fmt::format(" {},{}", source.x, source.y)
                                   : fmt::format(" · {}", kindName(source.kind));
    return tile.imagePath.leafName() + marker + (tile.blocksVision ? " · Vision" : "");
}

ui::Card tileCard(const VexmoorMapDocument& document, const MapTile& tile)
{
    return {.title = tile.displayName, .details = {flagsText(tile)}, .image = spriteImage(document, tile)};
}

}  // namespace vxm
