#pragma once

#include "Vexmoor_Editor/editor/shell/EditorPages.h"

namespace vxm {

/// The editor's own pages and panels.
EditorPages editorPages();

}  // namespace vxm
