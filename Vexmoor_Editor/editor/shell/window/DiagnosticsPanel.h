#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// Lists the findings of the last analysis; a click on one goes to its place.
class DiagnosticsPanel : public Page {
public:
    explicit DiagnosticsPanel(Workspace& workspace, QWidget* parent = nullptr);

    /// Whether there is no finding to list, as of the last settling.
    bool isEmpty() const { return visible_.diagnostics().empty(); }

private:
    void settle() override;
    ui::View header();
    ui::RowSection section();
    ui::Row row(const MapDiagnostic& diagnostic) const;

    /// The campaign that `visible_` was filtered against, so that every level it names can be numbered.
    VXMMap map_;
    Findings visible_;
};

}  // namespace vxm
