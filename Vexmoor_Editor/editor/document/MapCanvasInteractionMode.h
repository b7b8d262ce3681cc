#pragma once

#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/editor/document/MapEditingTool.h"

#include <optional>
#include <vector>

namespace vxm {

struct MapLevel;

/// What a gesture on the canvas does.
enum class MapCanvasInteractionMode { paint, erase, eyedropper, select, fill, rectangle };

constexpr auto rawValues(MapCanvasInteractionMode)
{
    return rawValueList("paint", "erase", "eyedropper", "select", "fill", "rectangle");
}

/// The lower-case letter that asks for the mode.
char shortcutKey(MapCanvasInteractionMode mode);

/// Nothing for the modes that make no edit.
std::optional<std::string_view> undoActionName(MapCanvasInteractionMode mode);

/// The modes on offer, in their declared order, and the one to fall back to.
struct AvailableInteractionModes {
    std::vector<MapCanvasInteractionMode> modes;
    std::optional<MapCanvasInteractionMode> defaultMode;

    bool operator==(const AvailableInteractionModes&) const = default;
};

/// None without a level, or when not enabled.
AvailableInteractionModes availableModes(const MapLevel* level, const std::optional<MapEditingTool>& tool,
                                         bool isEnabled);

}  // namespace vxm
