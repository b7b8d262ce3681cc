#include "Vexmoor_Editor/editor/shell/DocumentController.h"

#include "Platform/base/Error.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/shell/documents/EditorLaunchDocumentPolicy.h"
#include "Vexmoor_Editor/editor/shell/documents/PackageDialog.h"
#include "Vexmoor_Editor/editor/shell/window/EditorWindow.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <QApplication>

#include <fmt/format.h>

namespace vxm {
namespace {

namespace fs = std::filesystem;

bool fileExists(const fs::path& path)
{
    std::error_code failure;
    return fs::exists(path, failure);
}

}  // namespace

struct DocumentController::OpenDocument {
    OpenDocument(DocumentController& controller, const fs::path& package)
        : document(package, controller.services_), window(controller, document, controller.pages_)
    {
    }

    EditorDocument document;
    EditorWindow window;
};

DocumentController::DocumentController(WorkspaceServices services, PreferenceStore& settings, EditorPages pages)
    : services_(std::move(services)), settings_(settings), pages_(std::move(pages)), recentDocuments_(settings)
{
}

DocumentController::~DocumentController()
{
    // Hiding takes the focus away, which a field may answer; the window has to be whole for that.
    for (const auto& open : documents_)
        open->window.hide();
}

void DocumentController::launch(std::span<const fs::path> packages, std::string_view pathVariable)
{
    for (const fs::path& package : packages)
        open(package);
    if (!packages.empty() || !documents_.empty())
        return;
    if (const auto package =
            EditorLaunchDocumentPolicy::destination(pathVariable, recentDocuments_.paths(), fileExists))
        open(*package);
    else
        showOpenPanel();
}

EditorWindow* DocumentController::open(const fs::path& package, QWidget* origin)
{
    EditorWindow* window = windowOf(package);
    if (window) {
        window->bringToFront();
    } else {
        try {
            const ui::BusyCursor busy;
            window = &documents_.emplace_back(std::make_unique<OpenDocument>(*this, package))->window;
        } catch (const Error& error) {
            const auto afterwards = [this] {
                if (--unreadFailures_ == 0 && documents_.empty())
                    showOpenPanel();
            };
            ++unreadFailures_;
            const std::string name = EditorDocument::resolvedPath(package).filename().string();
            ui::showAlert(origin, {fmt::format("“{}” Could Not Be Opened", name),
                                   error.what(),
                                   {{"OK", afterwards, ui::AlertButton::Role::cancel}}});
            return nullptr;
        }
        window->present();
    }
    recentDocuments_.note(window->document().path());
    return window;
}

void DocumentController::showOpenPanel(QWidget* origin)
{
    const auto recents = recentDocuments_.paths();
    const bool hasRecentFolder = !recents.empty() && fileExists(recents.front().parent_path());
    const fs::path folder = hasRecentFolder ? recents.front().parent_path() : pathFromQString(QDir::homePath());
    PackageDialog::choosePackage(origin, folder, [this, origin](const fs::path& package) { open(package, origin); });
}

void DocumentController::quit()
{
    if (documents_.empty())
        QApplication::closeAllWindows();
    else
        documents_.back()->window.requestClose([this] { quit(); });
}

EditorWindow* DocumentController::windowOf(const fs::path& package) const
{
    const fs::path path = EditorDocument::resolvedPath(package);
    const auto* found = findFirst(documents_, [&](const auto& open) { return open->document.path() == path; });
    return found ? &(*found)->window : nullptr;
}

void DocumentController::windowDidClose(const EditorWindow& window)
{
    auto* found = findFirst(documents_, [&](const auto& open) { return &open->window == &window; });
    if (!found)
        return;
    closed_.push_back(std::move(*found));
    std::erase(documents_, nullptr);
    services_.main.post([this, lifetime = std::weak_ptr(lifetime_)] {
        if (!lifetime.expired())
            closed_.clear();
    });
}

}  // namespace vxm
