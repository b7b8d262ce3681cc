#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindows.h"

#include "Vexmoor_Editor/editor/widgets/core/BusyCursor.h"

namespace vxm {

EditorPlaytestWindows::EditorPlaytestWindows(EditorPlaytestServices services, EditorPlaytestRegistry& registry)
    : services_(std::move(services)), registry_(registry)
{
}

EditorPlaytestWindows::~EditorPlaytestWindows()
{
    for (EditorPlaytestWindow* window : windows())
        delete window;
}

void EditorPlaytestWindows::startPlaytest(const EditorPlaytestIntent& intent, const VexmoorMapDocument& document)
{
    std::optional<EditorPlaytestLaunch> launch;
    {
        const ui::BusyCursor busy;
        launch = EditorPlaytestLaunch::make(intent, document);
    }
    open(registry_.insert(std::move(*launch)));
}

PlaytestStarter EditorPlaytestWindows::starter()
{
    return [this](const EditorPlaytestIntent& intent, const VexmoorMapDocument& document) {
        startPlaytest(intent, document);
    };
}

EditorPlaytestWindow* EditorPlaytestWindows::open(std::optional<Uuid> token)
{
    std::erase_if(windows_, [](const QPointer<EditorPlaytestWindow>& window) { return window.isNull(); });
    auto* window = new EditorPlaytestWindow(token, registry_, services_);
    windows_.emplace_back(window);
    window->showOnScreen();
    window->raise();
    window->activateWindow();
    return window;
}

std::vector<EditorPlaytestWindow*> EditorPlaytestWindows::windows() const
{
    std::vector<EditorPlaytestWindow*> open;
    for (const QPointer<EditorPlaytestWindow>& window : windows_) {
        if (window)
            open.push_back(window);
    }
    return open;
}

}  // namespace vxm
