#pragma once

#include "Vexmoor_Editor/editor/shell/EditorPages.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

#include <QKeySequence>

namespace vxm {

/// One way to zoom, as the Canvas menu lists it.
struct ZoomCommand {
    std::string title;
    /// The first is the one shown.
    QList<QKeySequence> keys;
    std::function<void()> MapCanvasZoomActions::*action;
};

std::vector<ZoomCommand> zoomCommands();

/// The canvas of the current level in its rounded outline. It alone registers the zoom shortcuts, which work for as
/// long as it is shown.
class CanvasFrame : public Page {
public:
    CanvasFrame(Workspace& workspace, const PageFactory& makeCanvas, QWidget* parent);

    /// Whether the widget lies in some canvas.
    static bool holds(const QWidget* widget);

private:
    void resizeEvent(QResizeEvent* event) override;

    QWidget* outline_;
};

}  // namespace vxm
