#include "Vexmoor_Editor/editor/document/edits/TileEdits.h"

#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"

namespace vxm::edits {
namespace {

/// Lasers, key walls and touch walls are always collidable.
MapTile barrier(Identifier id, const WADImagePath& imagePath, std::string_view displayName, MapTileSource source,
                bool blocksVision)
{
    return {id, text::trimmed(displayName), imagePath, source, true, blocksVision};
}

}  // namespace

std::vector<Identifier> addStaticTiles(VexmoorMapDocument& document, const WADImagePath& imagePath,
                                       std::span<const TileBatchItem> items, bool collidable, bool blocksVision)
{
    if (items.empty())
        throw MapDocumentError::emptyTileBatch();
    std::vector<Identifier> ids;
    document.editCampaign([&](VXMMap& map) {
        for (const TileBatchItem& item : items) {
            ids.push_back(newDefinitionID());
            map.tiles.edit().push_back({ids.back(), text::trimmed(item.displayName), imagePath,
                                        MapTileSource::staticTile(item.x, item.y), collidable, blocksVision});
        }
    });
    return ids;
}

Identifier addAutotile(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                       bool collidable, bool blocksVision)
{
    return tileList.append(document, {newDefinitionID(), text::trimmed(displayName), imagePath,
                                      MapTileSource::autotile(), collidable, blocksVision});
}

Identifier addLaser(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName)
{
    return tileList.append(document, barrier(newDefinitionID(), imagePath, displayName, MapTileSource::laser(), false));
}

Identifier addKeyWall(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                      bool blocksVision)
{
    return tileList.append(document,
                           barrier(newDefinitionID(), imagePath, displayName, MapTileSource::keyWall(), blocksVision));
}

Identifier addTouchWall(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                        bool blocksVision)
{
    return tileList.append(
        document, barrier(newDefinitionID(), imagePath, displayName, MapTileSource::touchWall(), blocksVision));
}

void replaceTile(VexmoorMapDocument& document, MapTile tile)
{
    tile.displayName = text::trimmed(tile.displayName);
    tileList.replace(document, tile);
}

void replaceLaser(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                  std::string_view displayName)
{
    tileList.replace(document, barrier(id, imagePath, displayName, MapTileSource::laser(), false));
}

void replaceKeyWall(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                    std::string_view displayName, bool blocksVision)
{
    tileList.replace(document, barrier(id, imagePath, displayName, MapTileSource::keyWall(), blocksVision));
}

void replaceTouchWall(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                      std::string_view displayName, bool blocksVision)
{
    tileList.replace(document, barrier(id, imagePath, displayName, MapTileSource::touchWall(), blocksVision));
}

Identifier duplicateTile(VexmoorMapDocument& document, Identifier id)
{
    return tileList.duplicate(document, id);
}

void removeTile(VexmoorMapDocument& document, Identifier id)
{
    tileList.removeUnlessPlaced(document, id, DefinitionFamily::tile);
}

}  // namespace vxm::edits
