#pragma once

#include "Vexmoor_Editor/editor/libraries/common/AtlasCells.h"
#include "Vexmoor_Editor/editor/widgets/core/View.h"

// Grids of the complete cells of a package image, under a line that gives its size. Each is hidden without an image.
namespace vxm {

class Workspace;

using LiveImagePath = ui::Live<std::optional<WADImagePath>>;

/// Chooses any set of 16-pixel cells. The selection must outlive the view.
ui::View atlasCellPicker(const Workspace& workspace, LiveImagePath imagePath, AtlasCellSet& selection);

/// Chooses exactly one cell.
ui::View singleAtlasCellPicker(const Workspace& workspace, LiveImagePath imagePath,
                               ui::Binding<AtlasCellCoordinate> selection, Int sourceSize = MapAtlas::spriteSize);

}  // namespace vxm
