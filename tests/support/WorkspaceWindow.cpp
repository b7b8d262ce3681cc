#include "tests/support/WorkspaceWindow.h"

#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"
#include "tests/support/WidgetEvents.h"

#include <QBoxLayout>

namespace vxm::test {

TestWorkspace::TestWorkspace(VexmoorMapDocument document, PlaytestStarter startPlaytest)
    : workspace(std::move(document), {queue, queue, queue, preferences, std::move(startPlaytest)})
{
    workspace.windowDidAppear();
}

WorkspaceWindow::WorkspaceWindow(VexmoorMapDocument document) : TestWorkspace(std::move(document))
{
    (new QHBoxLayout(&window))->setContentsMargins({});
    attachWorkspace(&window, workspace);
}

void WorkspaceWindow::add(QWidget* page, QSize size)
{
    window.layout()->addWidget(page);
    ui::settle(&window);
    showWindow(window, size);
}

void WorkspaceWindow::perform(const std::function<void()>& action)
{
    ui::perform(&window, action);
    flushEvents();
}

}  // namespace vxm::test
