#pragma once

#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <QDialog>
#include <QPointer>

namespace vxm {

/// Shows the messages and questions that a workspace holds, one at a time, and hands it the answers.
class WorkspaceAlerts {
public:
    static constexpr std::string_view mapErrorTitle = "Map Error";

    WorkspaceAlerts(QWidget* window, Workspace& workspace) : window_(window), workspace_(workspace) {}

    void refresh();

    /// "Discard Trigger Draft?"
    static ui::Alert discardDraftQuestion(ui::Callback discard, ui::Callback keep);

private:
    std::optional<ui::Alert> nextAlert() const;
    ui::Alert draftConflictAlert() const;

    QWidget* window_;
    Workspace& workspace_;
    QPointer<QDialog> shown_;
};

}  // namespace vxm
