#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

namespace vxm::ui {

/// Draws the box of a text field around `content`, lit while `editor`, which is somewhere inside, has the focus.
View fieldBox(View content, QWidget* editor);

}  // namespace vxm::ui
