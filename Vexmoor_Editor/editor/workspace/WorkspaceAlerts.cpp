#include "Vexmoor_Editor/editor/workspace/WorkspaceAlerts.h"

namespace vxm {
namespace {

using Role = ui::AlertButton::Role;

ui::Alert messageAlert(std::string_view title, std::optional<std::string>& message, ui::AlertKind kind)
{
    return {std::string(title), *message, {{"OK", [&message] { message.reset(); }, Role::cancel}}, kind};
}

}  // namespace

void WorkspaceAlerts::refresh()
{
    if (shown_ && shown_->isVisible())
        return;
    if (auto alert = nextAlert())
        shown_ = ui::showAlert(window_, *std::move(alert));
}

ui::Alert WorkspaceAlerts::discardDraftQuestion(ui::Callback discard, ui::Callback keep)
{
    return {
        "Discard Trigger Draft?",
        "The trigger draft has not been added to the map.",
        {{"Discard Draft", std::move(discard), Role::destructive}, {"Keep Editing", std::move(keep), Role::cancel}}};
}

std::optional<ui::Alert> WorkspaceAlerts::nextAlert() const
{
    Workspace& workspace = workspace_;
    if (workspace.mapErrorMessage)
        return messageAlert(mapErrorTitle, workspace.mapErrorMessage, ui::AlertKind::warning);
    if (workspace.validationMessage)
        return messageAlert("Gameplay Validation", workspace.validationMessage, ui::AlertKind::information);
    if (workspace.hasPendingDraftTransition()) {
        return discardDraftQuestion([&workspace] { workspace.resolveDraftTransition(true); },
                                    [&workspace] { workspace.resolveDraftTransition(false); });
    }
    if (workspace.showDraftConflictDialog)
        return draftConflictAlert();
    return std::nullopt;
}

ui::Alert WorkspaceAlerts::draftConflictAlert() const
{
    Workspace& workspace = workspace_;
    const ui::AlertButton discard{"Discard Draft", [&workspace] { workspace.discardTriggerDraft(); },
                                  Role::destructive};
    const auto keep = [&workspace] { workspace.showDraftConflictDialog = false; };
    if (workspace.triggerDraftLevelWasRemoved()) {
        return {.title = "The Draft Level Was Removed",
                .message = "The level used by this unapplied draft is no longer in the map. The draft must be "
                           "discarded before trigger authoring can continue.",
                .buttons = {discard},
                .dismissed = keep};
    }
    return {"The Map Changed",
            "This draft can no longer be created because the admitted map changed. Keep it for reference or discard "
            "it and start again.",
            {discard, {"Keep Draft", keep, Role::cancel}}};
}

}  // namespace vxm
