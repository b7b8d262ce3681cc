#pragma once

#include "Platform/base/Signal.h"
#include "Vexmoor_Editor/editor/document/DocumentHistory.h"
#include "Vexmoor_Editor/editor/widgets/core/LatestTask.h"
#include "Vexmoor_Editor/editor/workspace/EditorNavigation.h"
#include "Vexmoor_Editor/editor/workspace/EditorPlaytestIntent.h"
#include "Vexmoor_Editor/editor/workspace/Findings.h"
#include "Vexmoor_Editor/editor/workspace/PageState.h"
#include "Vexmoor_Editor/editor/workspace/triggers/TriggerWorkspaceCoordinator.h"

#include <functional>
#include <type_traits>

namespace vxm {

namespace ui {
class ViewPreferences;
}

/// What all windows share. It outlives them.
struct WorkspaceServices {
    TaskQueue& main;
    /// Runs the analyses of all windows, one at a time.
    TaskQueue& analysis;
    /// For the pages' own work, such as imports and thumbnails.
    TaskQueue& background;
    ui::ViewPreferences& preferences;
    PlaytestStarter startPlaytest{};
};

/// Everything that one editor window knows, without its widgets: the document, the page shown, the state of every
/// page and the findings.
///
/// An action changes this freely, and `settle` then runs the change handlers once. The actions that only build on the
/// operations here are free functions, in CanvasActions.h, NavigationActions.h, CampaignActions.h and
/// TriggerActions.h.
class Workspace {
public:
    using Action = std::function<void()>;
    using Mutation = std::function<void(VexmoorMapDocument&)>;

    /// How long after the last change the analysis starts, in seconds.
    static constexpr double analysisDelay = 0.3;

    Workspace(VexmoorMapDocument document, WorkspaceServices services);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const WorkspaceServices& services() const { return services_; }

    // The document. What these refer to lasts until it next changes.
    const VexmoorMapDocument& document() const { return history_.model(); }
    const VXMMap& campaign() const { return document().campaign(); }
    DocumentHistory& history() { return history_; }
    const DocumentHistory& history() const { return history_; }

    /// Runs `mutate` on a copy of the document, makes any change one undo step, and gives what `mutate` gave.
    /// What it throws reaches the caller, with the document unchanged.
    template <class Mutate>
    auto edit(Mutate&& mutate)
    {
        VexmoorMapDocument working = document();
        if constexpr (std::is_void_v<std::invoke_result_t<Mutate&, VexmoorMapDocument&>>) {
            mutate(working);
            history_.updateModel(std::move(working));
        } else {
            auto result = mutate(working);
            history_.updateModel(std::move(working));
            return result;
        }
    }
    /// As `edit`, but an `Error` goes to the "Map Error" alert and gives false.
    bool editOrReport(const Mutation& mutate, std::string_view actionName = DocumentHistory::defaultActionName);

    // Navigation.
    const EditorDestination& destination() const { return navigation_.destination(); }
    const Uuid& lastLevelID() const { return navigation_.lastLevelID(); }
    /// The level on the canvas; nothing on a campaign page, and for a level that has just been removed.
    const MapLevel* currentLevel() const;
    std::optional<Uuid> selectedLevelID() const;
    /// Goes to another page, once no trigger draft stands in the way.
    void navigate(const EditorDestination& destination);
    /// Goes there at once. False, with nothing done, for a level that is gone.
    bool performNavigation(const EditorDestination& destination);

    // The inspector's tab.
    AssetPanelSection assetPanelSection() const { return assetPanelSection_; }
    /// The designer's choice of tab, which a trigger draft can hold up.
    void selectAssetPanelSection(AssetPanelSection section);
    /// Shows a tab at once, for an action that has dealt with the draft itself.
    void showAssetPanelSection(AssetPanelSection section) { assetPanelSection_ = section; }
    /// The modes of the Palette tab that are on offer now.
    AvailableInteractionModes offeredCanvasModes() const;

    // The pointer moves too often for a settle, so it has a signal of its own.
    const std::optional<MapCell>& hoveredCell() const { return hoveredCell_; }
    void setHoveredCell(std::optional<MapCell> cell);
    Signal<> hoverChanged;

    // The trigger draft.
    /// While there is a draft, levels and files cannot be added, moved or removed.
    bool documentEditingDisabled() const { return triggerWorkspace.draft().has_value(); }
    bool triggerDraftLevelWasRemoved() const;
    /// Runs an action that would strand the draft: at once without one or after dropping an empty one, and otherwise
    /// only if the designer agrees to discard it.
    void guardTriggerDraft(Action action);
    void discardTriggerDraft();
    void requestDiscardTriggerDraft();
    bool hasPendingDraftTransition() const { return pendingDraftTransition_ != nullptr; }
    /// The answer to "Discard Trigger Draft?".
    void resolveDraftTransition(bool discardsDraft);

    // Findings.
    const Findings& findings() const { return findings_; }
    void refreshDiagnosticsNow();
    /// The background analysis has replaced the findings, and the window has to settle.
    Signal<> analysisPublished;

    /// Starts the first analysis, among other things. Destroying the workspace cancels whichever is under way.
    void windowDidAppear();
    /// Runs the handlers of whatever has changed since the last call, until nothing moves. Cheap when nothing has.
    void settle();

    LevelListState levelList;
    CanvasState canvas;
    bool mapUtilitiesPresented = true;
    bool levelListPresented = true;
    /// What a window too small for every pane that the user shows has let give way; each comes back with the room.
    struct PaneRoom {
        enum class Pane { none, sidebar, levelList, mapUtilities };
        bool sidebarGaveWay = false;
        bool levelListGaveWay = false;
        bool mapUtilitiesGaveWay = false;
        /// The pane that the user showed last, which gives way to no other.
        Pane kept = Pane::none;
    };
    PaneRoom paneRoom;
    TriggerWorkspaceCoordinator triggerWorkspace;
    LibraryState<TileSortOrder> tiles;
    LibraryState<MobSortOrder> mobs;
    LibraryState<PowerupSortOrder> powerups;
    std::optional<Identifier> selectedPersonaID;
    AudioState audio;
    FilesState files;
    /// The image that new definitions start with.
    std::optional<WADImagePath> preferredWADImagePath;
    /// Stays after it has been handled, so that a page that comes back reveals it again.
    std::optional<AssetRevealRequest> assetRevealRequest;

    // The window shows an alert while one of these is set, and clears it afterwards.
    std::optional<std::string> mapErrorMessage;
    std::optional<std::string> validationMessage;
    bool showDraftConflictDialog = false;

private:
    /// The values whose changes have handlers, as the handlers last saw them.
    struct Observed {
        VexmoorMapDocument document;
        std::optional<MapEditingTool> editingTool;
        std::vector<MapCanvasInteractionMode> canvasModes;
        std::vector<TriggerWorkspaceTool> triggerTools;
        AssetPanelSection section;
        std::optional<Uuid> selectedLevelID;
        std::optional<std::string> selectedAssetPath;
    };

    Observed observe() const;
    /// Runs the handlers of the first value that has changed; false when none has.
    bool handleNextChange();
    void documentDidChange(const VexmoorMapDocument& old);
    void campaignDidChange(const VXMMap& old);
    void editingToolDidChange();
    void selectedLevelDidChange();
    void imagePathsDidChange();
    void selectedAssetPathDidChange();
    void normalizeInteractionMode();
    void dropStaleEditingTool();
    void applyAssetPanelSection(AssetPanelSection section);
    void browseTriggersOfCurrentLevel();
    void forgetCells();
    void scheduleDiagnosticsRefresh(double delay);

    WorkspaceServices services_;
    DocumentHistory history_;
    EditorNavigationState navigation_;
    AssetPanelSection assetPanelSection_ = AssetPanelSection::place;
    std::optional<MapCell> hoveredCell_;
    Action pendingDraftTransition_;
    Findings findings_;
    ui::LatestTask analysis_;
    Observed observed_;
};

/// Whether the campaign has the definition that the tool places, if it places one.
bool hasDefinition(const VXMMap& map, const MapEditingTool& tool);

}  // namespace vxm
