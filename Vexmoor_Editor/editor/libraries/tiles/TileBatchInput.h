#pragma once

#include "Vexmoor_Editor/editor/libraries/common/AtlasCells.h"
#include "Vexmoor_Editor/editor/libraries/common/SpriteRules.h"

namespace vxm {

/// What a sheet holds of the static tiles that are being cut from one image.
struct TileBatchInput {
    TileBatchInput(const VexmoorMapDocument& document, const std::optional<WADImagePath>& preferredImagePath);

    /// Selects the image's first cell, if it has one, and no other.
    void resetSelection(const VexmoorMapDocument& document);

    /// One for each selected cell, row by row; numbers that would repeat a tile's name are skipped.
    std::vector<std::string> generatedNames(const VXMMap& map) const;
    /// "Tile 2 … Tile 5".
    std::string generatedNamesSummary(const VXMMap& map) const;
    /// "Add Tile", "Add 3 Tiles".
    std::string confirmTitle() const;

    InputProblem validationError(const VexmoorMapDocument& document) const;
    /// Appends the tiles, and gives the ID of the first. The input must be valid; the document may still refuse it.
    Identifier store(VexmoorMapDocument& document) const;

    std::optional<WADImagePath> imagePath;
    AtlasCellSet selection;
    std::string namePrefix = "Tile";
    Int startingNumber;
    bool collidable = false;
    bool blocksVision = false;
};

}  // namespace vxm
