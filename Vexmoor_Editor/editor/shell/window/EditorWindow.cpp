#include "Vexmoor_Editor/editor/shell/window/EditorWindow.h"

#include "Platform/base/Error.h"
#include "Vexmoor_Editor/editor/shell/DocumentController.h"
#include "Vexmoor_Editor/editor/shell/documents/PackageDialog.h"
#include "Vexmoor_Editor/editor/shell/window/EditorMenus.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "Vexmoor_Editor/editor/workspace/WorkspaceAlerts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

#include <fmt/format.h>

#include <algorithm>

namespace vxm {
namespace {

using Role = ui::AlertButton::Role;

constexpr QSize fallbackScreenSize{1440, 900};
constexpr QSizeF shareOfScreen{0.8, 0.85};

}  // namespace

EditorWindow::EditorWindow(DocumentController& controller, EditorDocument& document, const EditorPages& pages)
    : controller_(controller), document_(document), editCommands_(this, document.workspace())
{
    attachWorkspace(this, document.workspace());
    ui::onRefresh(this, [this] { refreshTitle(); });
    auto* content = new ContentView(document.workspace(), pages, chrome_);
    ui::setContent(this, content);
    layout()->setMenuBar(makeMenuBar(*this));
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // A click on a bare part of the content takes the focus from a field. A click on the menu bar, which lies outside
    // the content, leaves the focus where it is: the Edit and Canvas menus act on the control that has it.
    ui::takeFocusOnBareClicks(content);
    // The window holds the focus until a control is chosen, so that no field starts out with it.
    setFocus();
}

QSize EditorWindow::initialSize(std::optional<QSize> screenSize)
{
    const QSize screen = screenSize.value_or(fallbackScreenSize);
    return QSizeF(screen.width() * shareOfScreen.width(), screen.height() * shareOfScreen.height()).toSize();
}

void EditorWindow::present()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(initialSize(screen ? std::optional(screen->availableSize()) : std::nullopt));
    document_.workspace().windowDidAppear();
    ui::settle(this);
    // The window keeps its share of the screen; only its place waits for its frame.
    ui::showFitted(*this, {});
}

void EditorWindow::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void EditorWindow::refreshTitle()
{
    // Qt puts the edited mark in place of "[*]", and reads the doubled form as those characters themselves.
    setWindowTitle(toQString(document_.displayName()).replace("[*]", "[*][*]") + "[*]");
    setWindowModified(document_.isEdited());
}

void EditorWindow::save(const Continuation& saved)
{
    if (!document_.hasChangedOnDisk())
        return write(document_.path(), saved);
    ui::askToConfirm(this, fmt::format("“{}” Has Changed on Disk", document_.displayName()),
                     "Another program changed the package since it was opened or saved. Saving replaces those changes.",
                     {"Save Anyway", [this, saved] { write(document_.path(), saved); }, Role::destructive});
}

void EditorWindow::saveAs()
{
    PackageDialog::chooseDestination(this, document_.path(), [this](const std::filesystem::path& path) {
        if (const EditorWindow* other = controller_.windowOf(path); other && other != this)
            ui::showError(this, fmt::format("“{}” Is Open", path.filename().string()),
                          "Close its window before replacing it.");
        else
            write(path, {});
    });
}

void EditorWindow::write(const std::filesystem::path& path, const Continuation& saved)
{
    try {
        const ui::BusyCursor busy;
        document_.write(path);
    } catch (const Error& error) {
        return ui::showError(this, fmt::format("“{}” Could Not Be Saved", path.filename().string()), error.what());
    }
    controller_.recentDocuments().note(document_.path());
    if (saved)
        saved();
}

void EditorWindow::revertToSaved()
{
    const auto revert = [this] {
        try {
            const ui::BusyCursor busy;
            document_.revert();
        } catch (const Error& error) {
            ui::showError(this, fmt::format("“{}” Could Not Be Reverted", document_.displayName()), error.what());
        }
    };
    ui::askToConfirm(this, fmt::format("Revert “{}” to the Saved Version?", document_.displayName()),
                     "Your current changes will be lost.", {"Revert", revert, Role::destructive});
}

void EditorWindow::requestClose(const Continuation& closed)
{
    ui::perform(this, [this] { ui::commitPendingEdit(this); });
    Workspace& workspace = document_.workspace();
    if (hasOpenDialog() || workspace.mapErrorMessage)
        return bringToFront();
    if (!hasUnsavedWork())
        return closeWithoutAsking(closed);

    bringToFront();
    if (!workspace.triggerWorkspace.hasDraftContent())
        return askToSave(closed);
    const auto discard = [this, &workspace, closed] {
        workspace.discardTriggerDraft();
        requestClose(closed);
    };
    ui::showAlert(this, WorkspaceAlerts::discardDraftQuestion(discard, {}));
}

void EditorWindow::askToSave(const Continuation& closed)
{
    const auto close = [this, closed] { closeWithoutAsking(closed); };
    ui::showAlert(this, {fmt::format("Save Changes to “{}”?", document_.displayName()),
                         "Your changes will be lost if you don't save them.",
                         {{"Save", [this, close] { save(close); }},
                          {"Cancel", {}, Role::cancel},
                          {"Don't Save", close, Role::destructive}}});
}

void EditorWindow::closeWithoutAsking(const Continuation& closed)
{
    mayClose_ = true;
    close();
    if (closed)
        closed();
}

bool EditorWindow::hasUnsavedWork() const
{
    return document_.isEdited() || document_.workspace().triggerWorkspace.hasDraftContent();
}

bool EditorWindow::hasOpenDialog() const
{
    return std::ranges::any_of(findChildren<QDialog*>(),
                               [](QDialog* dialog) { return dialog->isVisible() && dialog->isModal(); });
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!mayClose_) {
        ui::perform(this, {});
        if (hasUnsavedWork() || hasOpenDialog()) {
            event->ignore();
            return requestClose();
        }
    }
    controller_.windowDidClose(*this);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        ui::perform(this, [this] { actions::handleExitCommand(document_.workspace()); });
    else
        QWidget::keyPressEvent(event);
}

}  // namespace vxm
