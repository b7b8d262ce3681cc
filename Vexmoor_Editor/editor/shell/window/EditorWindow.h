#pragma once

#include "Vexmoor_Editor/editor/shell/documents/EditorDocument.h"
#include "Vexmoor_Editor/editor/shell/window/ContentView.h"
#include "Vexmoor_Editor/editor/shell/window/EditCommands.h"

namespace vxm {

class DocumentController;

/// The window of one open package, and the questions it asks before work could be lost.
class EditorWindow : public QWidget {
public:
    using Continuation = std::function<void()>;

    /// All three outlive the window.
    EditorWindow(DocumentController& controller, EditorDocument& document, const EditorPages& pages);

    /// The size that a window opens at, given the free area of the main screen if there is one.
    static QSize initialSize(std::optional<QSize> screenSize);

    DocumentController& controller() const { return controller_; }
    EditorDocument& document() const { return document_; }
    EditCommands& editCommands() { return editCommands_; }
    WindowChrome& chrome() { return chrome_; }

    /// Shows the window in the middle of the main screen.
    void present();
    void bringToFront();

    // These may ask first, and so return at once. A continuation runs only after success.
    void save(const Continuation& saved = {});
    void saveAs();
    void revertToSaved();
    void requestClose(const Continuation& closed = {});

private:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void refreshTitle();
    void write(const std::filesystem::path& path, const Continuation& saved);
    void askToSave(const Continuation& closed);
    void closeWithoutAsking(const Continuation& closed);
    bool hasUnsavedWork() const;
    bool hasOpenDialog() const;

    DocumentController& controller_;
    EditorDocument& document_;
    EditCommands editCommands_;
    WindowChrome chrome_;
    bool mayClose_ = false;
};

}  // namespace vxm
