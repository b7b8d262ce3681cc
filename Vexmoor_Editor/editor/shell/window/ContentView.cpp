#include "Vexmoor_Editor/editor/shell/window/ContentView.h"

#include "Vexmoor_Editor/editor/shell/window/AssetPanel.h"
#include "Vexmoor_Editor/editor/shell/window/CanvasFrame.h"
#include "Vexmoor_Editor/editor/shell/window/DiagnosticsPanel.h"
#include "Vexmoor_Editor/editor/shell/window/WindowBars.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"

#include <QLayoutItem>
#include <QSplitter>

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

constexpr double idealSidebarWidth = 220;
/// The sidebar gives way before a level page has to.
constexpr ui::SplitLimits sidebarLimits{180, 280, 960};
constexpr double defaultLevelListWidth = 180;
constexpr ui::SplitLimits levelListLimits{160, 400, 320};
constexpr QSize minimumCanvasSize{420, 320};
constexpr int canvasMargin = 12;
/// The least room of the level page across: the canvas's frame and its margins.
constexpr int minimumLevelPageWidth = minimumCanvasSize.width() + 2 * canvasMargin;
constexpr int minimumLevelPageHeight = minimumCanvasSize.height() + 2 * canvasMargin;
/// A divider of a split that the user drags.
constexpr int dividerWidth = 1;

/// The room that a pane beside the main one takes, across its divider.
struct PaneExtent {
    int minimum;
    int ideal;
    int maximum;
    /// At most this share of the room across the divider at first, so that a small window keeps its main pane whole.
    double firstShare = 1;
    /// The pane can be dragged, or folded, to what its content needs at least, such as its header, below `minimum`.
    bool folds = false;
};
constexpr PaneExtent inspectorWidth{260, 420, 520};
constexpr PaneExtent diagnosticsHeight{80, 150, QWIDGETSIZE_MAX, 0.2, true};

/// Divides its room by the side pane's first extent until the user drags the divider; from then on the user's
/// division stays.
class PaneSplitter : public QSplitter {
public:
    PaneSplitter(Qt::Orientation orientation, PaneExtent extent) : QSplitter(orientation), extent_(extent)
    {
        connect(this, &QSplitter::splitterMoved, this, [this] {
            // A folded pane keeps to its least extent whatever the drag, which gives no extent to open to.
            if (isFolded_)
                return;
            divided_ = true;
            dividedExtent_ = sideExtent();
        });
    }

    /// While `isFolded` holds, the side pane keeps to its least extent and the main pane has the rest; afterwards the
    /// side pane has the extent that it had before.
    void foldWhile(std::function<bool()> isFolded)
    {
        ui::onRefresh(this, [this, isFolded = std::move(isFolded)] {
            const bool folded = isFolded();
            if (std::exchange(isFolded_, folded) == folded)
                return;
            keepSideWhole();
            // Folding too: the splitter would keep the main pane's extent and leave the room the side pane gives up
            // empty below it.
            divide();
        });
    }

protected:
    bool event(QEvent* event) override
    {
        // The side pane's content can come to need more than the pane's least extent.
        if (event->type() == QEvent::LayoutRequest)
            keepSideWhole();
        return QSplitter::event(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        keepSideWhole();
        QSplitter::resizeEvent(event);
        if (!divided_)
            divide();
    }

private:
    int room() const { return (orientation() == Qt::Horizontal ? width() : height()) - handleWidth(); }
    int sideExtent() const { return orientation() == Qt::Horizontal ? widget(1)->width() : widget(1)->height(); }

    /// By the user's division once there is one, else by the first extent.
    void divide()
    {
        const int room = this->room();
        if (room <= 0)
            return;
        const int wanted = divided_
                               ? dividedExtent_
                               : ContentView::firstPaneExtent(room, extent_.minimum, extent_.ideal, extent_.firstShare);
        // Within the pane's own limits, since the splitter gives the main pane nothing that the side pane cannot take.
        const QWidget& pane = *widget(1);
        const bool across = orientation() == Qt::Horizontal;
        const int least = across ? pane.minimumWidth() : pane.minimumHeight();
        const int most = across ? pane.maximumWidth() : pane.maximumHeight();
        const int side = std::clamp(wanted, least, std::max(least, most));
        setSizes({room - side, side});
    }

    void keepSideWhole()
    {
        QWidget* side = widget(1);
        const QSize needed = side->minimumSizeHint();
        const auto least = [this](int content) {
            return std::clamp(content, extent_.folds ? 0 : extent_.minimum, extent_.maximum);
        };
        const int most =
            isFolded_ ? least(orientation() == Qt::Horizontal ? needed.width() : needed.height()) : extent_.maximum;
        if (orientation() == Qt::Horizontal) {
            side->setMinimumWidth(least(needed.width()));
            side->setMaximumWidth(most);
        } else {
            side->setMinimumHeight(least(needed.height()));
            side->setMaximumHeight(most);
        }
    }

    PaneExtent extent_;
    bool divided_ = false;
    int dividedExtent_ = 0;
    bool isFolded_ = false;
};

/// The main pane takes whatever room the window gains or loses.
PaneSplitter* split(Qt::Orientation orientation, ui::View main, ui::View side, PaneExtent extent)
{
    if (orientation == Qt::Horizontal) {
        side->setMinimumWidth(extent.minimum);
        side->setMaximumWidth(extent.maximum);
    } else {
        side->setMinimumHeight(extent.minimum);
        side->setMaximumHeight(extent.maximum);
    }
    auto* splitter = new PaneSplitter(orientation, extent);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(main);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({1, extent.ideal});
    return splitter;
}

/// The height that a column gives a widget that does not grow: its hint within its own limits (the status bar's
/// fixed height is taller than its hint), and nothing while it is hidden.
int laidOutHeight(QWidget& widget)
{
    return QWidgetItem(&widget).sizeHint().height();
}

const PageFactory* campaignPage(const EditorPages& pages, EditorDestination::Kind kind)
{
    using enum EditorDestination::Kind;
    switch (kind) {
    case gameplay: return &pages.gameplayPanel;
    case kestrix: return &pages.kestrixPanel;
    case audio: return &pages.gameAudioPanel;
    case font: return &pages.gameFontPanel;
    case personas: return &pages.personaPanel;
    case tiles: return &pages.tilePanel;
    case mobs: return &pages.mobPanel;
    case powerups: return &pages.powerupPanel;
    case soundEffects: return &pages.soundEffectsPanel;
    case files: return &pages.wadAssetsPanel;
    case level: break;
    }
    return nullptr;
}

}  // namespace

int ContentView::leastSidePanesWidth(SidePanes panes, int inspectorMinimum)
{
    return (panes.sidebar ? static_cast<int>(sidebarLimits.minimumLeadingWidth) + dividerWidth : 0) +
           (panes.levelList ? static_cast<int>(levelListLimits.minimumLeadingWidth) + dividerWidth : 0) +
           (panes.inspector ? inspectorMinimum : 0);
}

ContentView::SidePanes ContentView::panesThatFit(int width, SidePanes wanted, SidePanes kept, int detailMinimum,
                                                 int inspectorMinimum)
{
    const auto need = [&](SidePanes panes) { return detailMinimum + leastSidePanesWidth(panes, inspectorMinimum); };
    // The panes give way in this order, and come back in the reverse one.
    SidePanes shown = wanted;
    for (bool SidePanes::*pane : {&SidePanes::sidebar, &SidePanes::levelList, &SidePanes::inspector}) {
        if (need(shown) <= width)
            break;
        if (!(kept.*pane))
            shown.*pane = false;
    }
    return shown;
}

int ContentView::firstPaneExtent(int room, int minimum, int ideal, double share)
{
    return std::max(minimum, std::min(ideal, static_cast<int>(std::floor(room * share))));
}

ContentView::ContentView(Workspace& workspace, const EditorPages& pages, const WindowChrome& chrome)
    : Page(workspace),
      pages_(pages),
      chrome_(chrome),
      canvasFrame_([&pages](Workspace& state, QWidget* host) { return new CanvasFrame(state, pages.mapCanvas, host); }),
      assetPanel_([&pages](Workspace& state, QWidget* host) { return new AssetPanel(state, pages, host); }),
      sidebarWidth_(idealSidebarWidth)
{
    // Before the hosts below choose their pages.
    ui::onSettle(this, [this] {
        fitting_ = fittingPanes();
        Workspace::PaneRoom& room = this->workspace().paneRoom;
        room.sidebarGaveWay = chrome_.showsSidebar && !fitting_.sidebar;
        room.levelListGaveWay = showsLevel() && this->workspace().levelListPresented && !fitting_.levelList;
        room.mapUtilitiesGaveWay = showsLevel() && this->workspace().mapUtilitiesPresented && !fitting_.inspector;
    });
    toolbar_ = editorToolbar(workspace).visibleIf([this] { return chrome_.showsToolbar; });
    auto* diagnostics = new DiagnosticsPanel(workspace);
    diagnostics_ = diagnostics;
    navigation_ = navigationArea();
    PaneSplitter* issuesSplit = split(Qt::Vertical, navigation_, diagnostics_, diagnosticsHeight);
    // With nothing to list, the pane's header tells as much, and the canvas has the room.
    issuesSplit->foldWhile([diagnostics] { return diagnostics->isEmpty(); });
    // The level page follows the division.
    connect(issuesSplit, &QSplitter::splitterMoved, this, [this] { fitToRoom(); });
    const ui::View panes = issuesSplit;
    statusBar_ = editorStatusBar(workspace);
    ui::setContent(this, ui::column({toolbar_, panes.grow(), ui::divider(), statusBar_}, {.spacing = 0}));
}

ContentView::SidePanes ContentView::fittingPanes() const
{
    const bool level = showsLevel();
    const SidePanes wanted{chrome_.showsSidebar, level && workspace().levelListPresented,
                           level && workspace().mapUtilitiesPresented};
    const int detailMinimum = level ? minimumLevelPageWidth : otherPage_->minimumSizeHint().width();
    const int inspectorMinimum = leastInspectorWidth();
    using enum Workspace::PaneRoom::Pane;
    const auto kept = workspace().paneRoom.kept;
    return panesThatFit(width(), wanted, {kept == sidebar, kept == levelList, kept == mapUtilities}, detailMinimum,
                        inspectorMinimum);
}

int ContentView::leastInspectorWidth() const
{
    return inspector_->minimumWidth() + inspectorSplit_->handleWidth();
}

int ContentView::leastIssuesHeight() const
{
    // As the pane's split keeps it open: no smaller than its content needs.
    return std::max(
        {diagnosticsHeight.minimum, diagnostics_->minimumHeight(), diagnostics_->minimumSizeHint().height()});
}

void ContentView::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    fitToRoom();
}

bool ContentView::event(QEvent* event)
{
    // The issues pane and the toolbar can come to need other room than they did at the last resize.
    if (event->type() == QEvent::LayoutRequest)
        fitToRoom();
    return Page::event(event);
}

void ContentView::fitToRoom()
{
    // What the panes beside it leave the level page, down to nothing when the window is smaller than any page.
    const SidePanes fitting = fittingPanes();
    const int besides = leastSidePanesWidth(fitting, leastInspectorWidth());
    // Above the issues pane at its least open extent, with its divider. The pane can fold below that extent, and
    // the panes above it then take what it gives up.
    const int across = height() - laidOutHeight(*toolbar_) - laidOutHeight(*statusBar_) - dividerWidth -
                       leastIssuesHeight() - inspectorSplit_->handleWidth();
    levelPage_->setMinimumSize(std::clamp(width() - besides, 0, minimumLevelPageWidth),
                               std::clamp(across, 0, minimumLevelPageHeight));
    // The panes above the issues pane give way to it as the level page does, whatever their content would need: were
    // they to take all the room, the issues pane, its header and its divider would be pushed out of the window.
    navigation_->setMinimumHeight(std::clamp(across, 0, navigation_->minimumSizeHint().height()));
    if (fitting != fitting_)
        ui::settle(this);
}

ui::View ContentView::navigationArea()
{
    const ui::View sidebar =
        hostWhile(pages_.projectNavigator, [this] { return chrome_.showsSidebar && fitting_.sidebar; });
    return new ui::ResizableHorizontalSplitView(sidebarWidth_, sidebarLimits, sidebar, pageArea());
}

ui::View ContentView::pageArea()
{
    const auto listWidth = workspace().services().preferences.number("LevelNavigator.width", defaultLevelListWidth);
    const ui::View levelList = hostWhile(
        pages_.levelNavigator, [this] { return showsLevel() && workspace().levelListPresented && fitting_.levelList; });
    return new ui::ResizableHorizontalSplitView(listWidth, levelListLimits, levelList, detailColumn());
}

ui::View ContentView::detailColumn()
{
    otherPage_ = new PageHost(
        workspace(), [this] { return PageHost::Choice{campaignPage(pages_, workspace().destination().kind)}; });
    inspector_ = hostWhile(assetPanel_,
                           [this] { return showsLevel() && workspace().mapUtilitiesPresented && fitting_.inspector; });
    levelPage_ = levelPage();
    inspectorSplit_ = split(Qt::Horizontal, levelPage_, inspector_, inspectorWidth);
    const ui::View level = inspectorSplit_;
    return ui::column({level.visibleIf([this] { return showsLevel(); }).grow(), ui::View(otherPage_).grow()},
                      {.spacing = 0});
}

ui::View ContentView::levelPage()
{
    const ui::View canvas = new PageHost(workspace(), [this] { return canvasChoice(); });
    const ui::View placeholder =
        ui::emptyState(ui::EmptyState{"Draft Level Removed", "square.slash",
                                      "Discard the unapplied trigger draft to continue editing the map."})
            .visibleIf([this] { return showsDraftPlaceholder(); });
    const QSize minimum = minimumCanvasSize.grownBy(ui::inset(canvasMargin));
    return ui::column({canvas.grow(), placeholder.grow()}, {.spacing = 0, .margins = ui::inset(canvasMargin)})
        .minimumSize(minimum.width(), minimum.height());
}

PageHost::Choice ContentView::canvasChoice() const
{
    const auto levelID = workspace().selectedLevelID();
    if (!levelID || showsDraftPlaceholder())
        return {};
    return {&canvasFrame_, *levelID};
}

bool ContentView::showsDraftPlaceholder() const
{
    return workspace().assetPanelSection() == AssetPanelSection::triggers && workspace().triggerDraftLevelWasRemoved();
}

ui::View ContentView::hostWhile(const PageFactory& factory, std::function<bool()> condition)
{
    return new PageHost(workspace(), [&factory, condition = std::move(condition)] {
        return PageHost::Choice{condition() ? &factory : nullptr};
    });
}

}  // namespace vxm
