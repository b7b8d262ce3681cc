#pragma once

#include "Vexmoor_Editor/editor/shell/EditorPages.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The inspector beside the canvas, with its tabs for the palette, the level and the triggers.
class AssetPanel : public Page {
public:
    AssetPanel(Workspace& workspace, const EditorPages& pages, QWidget* parent = nullptr);
};

}  // namespace vxm
