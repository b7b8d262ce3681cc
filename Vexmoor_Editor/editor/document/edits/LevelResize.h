#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

namespace vxm {

/// The part of a level that stays where it is during a resize: a 3 by 3 grid, row by row.
enum class LevelResizeAnchor { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

constexpr auto rawValues(LevelResizeAnchor)
{
    return rawValueList("topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight");
}

/// A size that no level can have.
class ResizeLevelError : public Error {
public:
    static ResizeLevelError invalidDimensions();

private:
    using Error::Error;
};

/// What a resize would do to a level.
struct LevelResizePlan {
    Int width = 0;
    Int height = 0;
    Int removedTileCount = 0;
    Int removedEntityCount = 0;
    Int removedTriggerCellCount = 0;
    Int removedTriggerEnemyCount = 0;

    /// The triggers whose regions or spawns are moved or cut.
    Int affectedTriggerCount = 0;

    bool exitRemoved = false;
    MapCell previousStart{};
    MapCell resizedStart{};

    /// The start had to be pulled back inside.
    bool startClipped = false;

    bool operator==(const LevelResizePlan&) const = default;
};

/// Moves the contents with the anchor and drops what falls outside, except the start, which is clamped, and triggers
/// as a whole. Both sides must be at least 1.
MapLevel resized(const MapLevel& level, Int width, Int height, LevelResizeAnchor anchor);

/// A dry run of `edits::resizeLevel`, which throws what that would.
LevelResizePlan resizePlan(const VexmoorMapDocument& document, const Uuid& levelID, Int width, Int height,
                           LevelResizeAnchor anchor);

}  // namespace vxm

namespace vxm::edits {

void resizeLevel(VexmoorMapDocument& document, const Uuid& levelID, Int width, Int height, LevelResizeAnchor anchor);

}  // namespace vxm::edits
