#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <QWidget>

namespace vxm {

/// The base of every page and panel of an editor window. The window makes one whenever it is to be shown, and lets it
/// go when something else takes its place; what has to last belongs in the `Workspace`.
///
/// Errors that its actions throw are titled "Map Error", unless it calls `ui::setErrorTitle`.
class Page : public QWidget {
protected:
    explicit Page(Workspace& workspace, QWidget* parent = nullptr);

    Workspace& workspace() const { return workspace_; }
    const VexmoorMapDocument& document() const { return workspace_.document(); }
    const VXMMap& campaign() const { return workspace_.campaign(); }

    /// Runs before each refresh, the first included, once the workspace has settled. It may change state, such as a
    /// selection that has gone stale.
    virtual void settle() {}
    /// Brings what is not bound to the state in line with it, before the page's children do so. It changes no state.
    virtual void refresh() {}
    /// Runs before `settle`, once for each request to reveal an asset, and for the standing one when the page is new.
    virtual void reveal(const AssetRevealRequest::Target& target);

private:
    void settleState();

    Workspace& workspace_;
    std::optional<Uuid> revealedID_;
};

/// Makes the workspace settle with the window, ahead of its pages, and shows the workspace's alerts on the window.
/// The workspace must outlive all of the window's widgets.
void attachWorkspace(QWidget* window, Workspace& workspace);

}  // namespace vxm
