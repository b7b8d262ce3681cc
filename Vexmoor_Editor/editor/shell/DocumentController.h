#pragma once

#include "Vexmoor_Editor/editor/shell/EditorPages.h"
#include "Vexmoor_Editor/editor/shell/documents/RecentDocuments.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace vxm {

class EditorWindow;

/// The application's open packages, each with its one window.
class DocumentController {
public:
    DocumentController(WorkspaceServices services, PreferenceStore& settings, EditorPages pages);
    ~DocumentController();

    /// Opens the packages named on the command line or else the one that the launch policy picks, given the value of
    /// its variable. When that leaves nothing open, it shows the open dialog.
    void launch(std::span<const std::filesystem::path> packages, std::string_view pathVariable);

    /// Raises the package's window if it has one. A failure is shown on `origin` and gives null; the open dialog
    /// follows it when no window is open.
    EditorWindow* open(const std::filesystem::path& package, QWidget* origin = nullptr);
    void showOpenPanel(QWidget* origin = nullptr);
    /// Closes the windows one after another, and all the application's others at the end. Any of them can call it off.
    void quit();

    EditorWindow* windowOf(const std::filesystem::path& package) const;
    std::size_t documentCount() const { return documents_.size(); }
    RecentDocuments& recentDocuments() { return recentDocuments_; }
    PreferenceStore& settings() { return settings_; }

    void windowDidClose(const EditorWindow& window);

private:
    struct OpenDocument;

    WorkspaceServices services_;
    PreferenceStore& settings_;
    EditorPages pages_;
    RecentDocuments recentDocuments_;
    std::vector<std::unique_ptr<OpenDocument>> documents_;
    /// A window closes from inside its own event handlers, and so is destroyed later.
    std::vector<std::unique_ptr<OpenDocument>> closed_;
    /// The failures to open whose alerts are still up.
    int unreadFailures_ = 0;
    /// Lets posted work see whether the controller is still there.
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>();
};

}  // namespace vxm
