#include "Vexmoor_Editor/editor/workspace/Page.h"

#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/workspace/WorkspaceAlerts.h"

namespace vxm {

Page::Page(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace)
{
    ui::onSettle(this, [this] { settleState(); });
    ui::onRefresh(this, [this] { refresh(); });
}

void Page::reveal(const AssetRevealRequest::Target&) {}

void Page::settleState()
{
    if (const auto request = workspace_.assetRevealRequest; request && request->id != revealedID_) {
        revealedID_ = request->id;
        reveal(request->target);
    }
    settle();
    workspace_.settle();
}

void attachWorkspace(QWidget* window, Workspace& workspace)
{
    const Subscription analysis = workspace.analysisPublished.observe([window] { ui::settle(window); });
    ui::setErrorTitle(window, std::string(WorkspaceAlerts::mapErrorTitle));
    ui::onSettle(window, [&workspace, analysis] { workspace.settle(); });
    ui::onRefresh(window, [alerts = std::make_shared<WorkspaceAlerts>(window, workspace)] { alerts->refresh(); });
}

}  // namespace vxm
