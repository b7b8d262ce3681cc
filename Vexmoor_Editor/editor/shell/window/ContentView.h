#pragma once

#include "Vexmoor_Editor/editor/shell/window/PageHost.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

class QSplitter;

namespace vxm {

/// Which of a window's optional parts the View menu has left showing.
struct WindowChrome {
    bool showsToolbar = true;
    bool showsSidebar = true;
};

/// All of an editor window below its menu bar: the toolbar, the navigators, the page, the findings and the status bar.
class ContentView : public Page {
public:
    ContentView(Workspace& workspace, const EditorPages& pages, const WindowChrome& chrome);

    /// The first extent of a pane beside the main one: its ideal, but no more than `share` of the room across the
    /// divider, and no less than its minimum.
    static int firstPaneExtent(int room, int minimum, int ideal, double share);

    /// The panes beside the page that the user has left showing.
    struct SidePanes {
        bool sidebar = false;
        bool levelList = false;
        bool inspector = false;

        bool operator==(const SidePanes&) const = default;
    };
    /// Of the `wanted` panes, those that a window `width` across can hold at their least widths beside a page that
    /// needs `detailMinimum`. When it cannot hold them all, the sidebar gives way first, then the level list, then the
    /// inspector, which needs `inspectorMinimum` with its divider. The `kept` panes give way to none, the page's least
    /// width yielding instead.
    static SidePanes panesThatFit(int width, SidePanes wanted, SidePanes kept, int detailMinimum, int inspectorMinimum);
    /// The least room across that the shown side panes take with their dividers, the inspector's being
    /// `inspectorMinimum`.
    static int leastSidePanesWidth(SidePanes panes, int inspectorMinimum);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    SidePanes fittingPanes() const;
    /// With its divider.
    int leastInspectorWidth() const;
    int leastIssuesHeight() const;
    /// Shows the side panes that the window has room for, and lets the level page's least size yield to the room.
    void fitToRoom();
    ui::View navigationArea();
    ui::View pageArea();
    ui::View detailColumn();
    ui::View levelPage();
    PageHost::Choice canvasChoice() const;
    bool showsDraftPlaceholder() const;
    bool showsLevel() const { return workspace().destination().isLevel(); }
    /// A host of the factory's page for as long as the condition holds.
    ui::View hostWhile(const PageFactory& factory, std::function<bool()> condition);

    const EditorPages& pages_;
    const WindowChrome& chrome_;
    PageFactory canvasFrame_;
    PageFactory assetPanel_;
    double sidebarWidth_;
    /// The side panes that the window has room for, as of its last settling.
    SidePanes fitting_{true, true, true};
    QWidget* toolbar_ = nullptr;
    QWidget* navigation_ = nullptr;
    QWidget* diagnostics_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QWidget* otherPage_ = nullptr;
    QWidget* inspector_ = nullptr;
    QWidget* levelPage_ = nullptr;
    QSplitter* inspectorSplit_ = nullptr;
};

}  // namespace vxm
