#pragma once

#include "Vexmoor_Editor/editor/libraries/common/SpriteRules.h"

namespace vxm {

/// What a sheet holds of one tile that is being added or edited. The tile's kind never changes.
struct TileInput {
    using Kind = MapTileSource::Kind;

    /// Of any kind but static tiles, which come in batches; see `TileBatchInput`.
    static TileInput forAdding(Kind kind, const VexmoorMapDocument& document,
                               const std::optional<WADImagePath>& preferredImagePath);
    static TileInput forEditing(const MapTile& tile);

    MapTileSource source() const;
    /// "Save", or for a new tile "Add Laser" and the like.
    std::string confirmTitle() const;
    /// The first rule that is broken. Their order and wording differ by kind, and between adding and editing.
    InputProblem validationError(const VexmoorMapDocument& document) const;
    /// Appends or replaces the tile, and gives its ID. The input must be valid; the document may still refuse it.
    Identifier store(VexmoorMapDocument& document) const;

    Kind kind = Kind::staticTile;
    /// Absent for a new tile.
    std::optional<Identifier> id{};
    std::optional<WADImagePath> imagePath{};
    std::string displayName{};
    /// Of a static tile.
    Int x = 0;
    Int y = 0;
    bool collidable = false;
    bool blocksVision = false;
};

}  // namespace vxm
