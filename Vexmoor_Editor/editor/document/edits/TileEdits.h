#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <span>

namespace vxm {

/// One static tile to cut from an atlas, by its top-left pixel.
struct TileBatchItem {
    Int x = 0;
    Int y = 0;
    std::string displayName;

    bool operator==(const TileBatchItem&) const = default;
};

}  // namespace vxm

namespace vxm::edits {

// These append tiles, and return their new IDs.
std::vector<Identifier> addStaticTiles(VexmoorMapDocument& document, const WADImagePath& imagePath,
                                       std::span<const TileBatchItem> items, bool collidable, bool blocksVision);
Identifier addAutotile(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                       bool collidable, bool blocksVision);
Identifier addLaser(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName);
Identifier addKeyWall(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                      bool blocksVision);
Identifier addTouchWall(VexmoorMapDocument& document, const WADImagePath& imagePath, std::string_view displayName,
                        bool blocksVision);

/// Puts a tile of any kind in the place of the one with its ID.
void replaceTile(VexmoorMapDocument& document, MapTile tile);

// The same for the kinds whose flags are fixed.
void replaceLaser(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                  std::string_view displayName);
void replaceKeyWall(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                    std::string_view displayName, bool blocksVision);
void replaceTouchWall(VexmoorMapDocument& document, Identifier id, const WADImagePath& imagePath,
                      std::string_view displayName, bool blocksVision);

/// The copy follows its source; returns its ID.
Identifier duplicateTile(VexmoorMapDocument& document, Identifier id);

/// Refused while the tile or its key is placed.
void removeTile(VexmoorMapDocument& document, Identifier id);

}  // namespace vxm::edits
