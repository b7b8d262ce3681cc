#include "Vexmoor_Editor/editor/document/MapCanvasInteractionMode.h"

#include "VXMMapCore/model/MapLevel.h"

namespace vxm {
namespace {

using Mode = MapCanvasInteractionMode;

bool isOffered(Mode mode, const MapLevel& level, const std::optional<MapEditingTool>& tool)
{
    switch (mode) {
    case Mode::paint: return tool.has_value();
    case Mode::erase: return !level.placements.empty() || !level.entities.empty() || level.exitCell;
    case Mode::fill: return tool && tool->kind == MapEditingTool::Kind::tile;
    case Mode::rectangle: return tool && !tool->isMarker() && tool->kind != MapEditingTool::Kind::breachPanel;
    case Mode::eyedropper:
    case Mode::select: break;
    }
    return true;
}

}  // namespace

char shortcutKey(Mode mode)
{
    constexpr std::array keys{'b', 'e', 'i', 'v', 'g', 'r'};
    return keys[static_cast<std::size_t>(mode)];
}

std::optional<std::string_view> undoActionName(Mode mode)
{
    switch (mode) {
    case Mode::paint: return "Paint Cells";
    case Mode::erase: return "Erase Cells";
    case Mode::fill: return "Fill Cells";
    case Mode::rectangle: return "Paint Rectangle";
    case Mode::eyedropper:
    case Mode::select: break;
    }
    return std::nullopt;
}

AvailableInteractionModes availableModes(const MapLevel* level, const std::optional<MapEditingTool>& tool,
                                         bool isEnabled)
{
    AvailableInteractionModes available;
    if (!isEnabled || !level)
        return available;
    for (const Mode mode : allCases<Mode>()) {
        if (isOffered(mode, *level, tool))
            available.modes.push_back(mode);
    }
    available.defaultMode = tool ? Mode::paint : Mode::select;
    return available;
}

}  // namespace vxm
