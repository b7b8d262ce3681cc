#pragma once

class QAction;
class QMenuBar;
class QWidget;

namespace vxm {

namespace ui {
class Menu;
}

class DocumentController;
class EditorWindow;

/// The window's own menu bar: File, Edit, View, Level, Developer and Canvas.
QMenuBar* makeMenuBar(EditorWindow& window);
/// A play-test window's menu bar: the same menus, whose items that act on a document or its canvas are disabled.
/// File shows the window's own Close.
QMenuBar* makePlaytestMenuBar(DocumentController& controller, QWidget& window, QAction& close);
/// Enter Full Screen, or Exit Full Screen while the window is, on F11.
void addFullScreen(ui::Menu& menu, QWidget& window);

}  // namespace vxm
