#pragma once

class QMenuBar;

namespace vxm {

class EditorWindow;

/// The window's own menu bar: File, Edit, View, Level, Developer and Canvas.
QMenuBar* makeMenuBar(EditorWindow& window);

}  // namespace vxm
