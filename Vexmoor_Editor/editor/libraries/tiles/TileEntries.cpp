#include "Vexmoor_Editor/editor/libraries/tiles/TileEntries.h"

namespace vxm {

std::string tileKindText(const MapTile& tile)
{
    switch (tile.source.kind) {
    case MapTileSource::Kind::staticTile: return fmt::format("Static {},{}", tile.source.x, tile.source.y);
    case MapTileSource::Kind::autotile: return "Autotile 2-edge Wang 64×64";
    case MapTileSource::Kind::laser: return "Laser 64×16";
    case MapTileSource::Kind::keyWall: return "Key Wall 64×64";
    case MapTileSource::Kind::touchWall: return "Touch Wall 64×64";
    }
    fatal("Unknown kind of tile");
}

std::vector<LibraryEntry> tileEntries(const VXMMap& map)
{
    std::vector<LibraryEntry> entries;
    for (const MapTile& tile : map.tiles) {
        std::vector<std::string> searchTexts{tileKindText(tile)};
        if (tile.collidable)
            searchTexts.emplace_back("collidable");
        if (tile.blocksVision)
            searchTexts.emplace_back("blocks vision vision blocker opaque");
        entries.push_back({.id = tile.id,
                           .displayName = tile.displayName,
                           .imagePath = tile.imagePath,
                           .origin = {tile.source.x, tile.source.y},
                           .kindRank = static_cast<int>(tile.source.kind),
                           .searchTexts = std::move(searchTexts)});
    }
    return entries;
}

}  // namespace vxm
