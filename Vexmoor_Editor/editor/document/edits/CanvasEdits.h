#pragma once

#include "Vexmoor_Editor/editor/document/MapEditingTool.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <span>

namespace vxm {

/// A gesture that its tool does not allow.
class CanvasEditingError : public Error {
public:
    static CanvasEditingError unsupportedBatchTool();
    static CanvasEditingError fillRequiresTile();
    static CanvasEditingError keyWallMustBeStraight();

private:
    using Error::Error;
};

}  // namespace vxm

namespace vxm::edits {

/// A single click. Unlike a stroke, it refuses a start or an exit outside the level, and lets a key wall bend.
void applyTool(VexmoorMapDocument& document, MapCell cell, const MapEditingTool& tool, const Uuid& levelID);

/// A stroke: all cells, in order, or none. Cells outside the level are passed over.
void paint(VexmoorMapDocument& document, std::span<const MapCell> cells, const MapEditingTool& tool,
           const Uuid& levelID);

/// Paints row by row, with any tool but the start and the exit.
void paintRectangle(VexmoorMapDocument& document, const std::set<MapCell>& cells, const MapEditingTool& tool,
                    const Uuid& levelID);

/// The same between two opposite corners, both included.
void paintRectangle(VexmoorMapDocument& document, MapCell from, MapCell to, const MapEditingTool& tool,
                    const Uuid& levelID);

/// Paints the cells that are joined to this one along edges and hold the same tile, or like it none. Needs a tile tool
/// and a level of playable size.
void fill(VexmoorMapDocument& document, MapCell cell, const std::optional<MapEditingTool>& tool, const Uuid& levelID);

/// Removes what the tool places: any tile or mob, but only its own keys or powerups. A breach panel becomes wall again.
void erase(VexmoorMapDocument& document, std::span<const MapCell> cells, const std::optional<MapEditingTool>& tool,
           const Uuid& levelID);

/// Removes placements, entities and the exit. The start and the triggers stay.
void universalErase(VexmoorMapDocument& document, std::span<const MapCell> cells, const Uuid& levelID);

void placeFlag(VexmoorMapDocument& document, MapCell cell, const Uuid& levelID);

}  // namespace vxm::edits
