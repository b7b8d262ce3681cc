#pragma once

#include "Platform/base/Files.h"
#include "Vexmoor_Editor/editor/shell/DocumentController.h"
#include "Vexmoor_Editor/editor/shell/window/EditorWindow.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"
#include "tests/support/WidgetEvents.h"

#include <gmock/gmock.h>

namespace vxm::test {

/// The editor with simple pages, and a package on disk. The canvas is named "Canvas" and the palette holds a text
/// field named "Search".
class ShellFixture : public testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    EditorWindow& openWindow();
    static void chooseCommand(EditorWindow& window, const std::string& menu, const std::string& title);
    /// Opens a menu of the menu bar with a click on its title, as a user does.
    static QMenu& clickMenu(QWidget& window, const std::string& menu);
    static Uuid addLevel(EditorWindow& window);
    /// Opens a trigger draft with one painted cell.
    static void paintDraft(EditorWindow& window);
    /// The visible dialog that belongs to no window, or null.
    static QDialog* freeDialog();
    std::size_t savedLevelCount() const { return VXMWAD::read(package).campaign().levels.size(); }

    TemporaryDirectory folder;
    const std::filesystem::path package = folder.path() / "Test.vxmwad";
    ManualQueue queue;
    InMemoryPreferenceStore settings;
    ui::ViewPreferences preferences{settings};
    DocumentController controller;
};

}  // namespace vxm::test
