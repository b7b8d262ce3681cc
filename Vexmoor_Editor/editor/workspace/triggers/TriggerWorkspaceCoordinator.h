#pragma once

#include "VXMMapCore/validation/MapTriggerValidationIssue.h"
#include "Vexmoor_Editor/editor/workspace/triggers/TriggerCanvas.h"
#include "Vexmoor_Editor/editor/workspace/triggers/TriggerCreationDraft.h"

#include <utility>

namespace vxm {

class VexmoorMapDocument;

/// One window's trigger authoring: the draft with its own undo history, the selection, and the gesture under way.
///
/// An operation that takes a document by reference is given a working copy, and throws `Error` to refuse.
class TriggerWorkspaceCoordinator {
public:
    struct AvailableTools {
        std::vector<TriggerWorkspaceTool> tools;
        std::optional<TriggerWorkspaceTool> fallback;
    };
    struct SpawnMove {
        TriggerSpawnHandle handle;
    };
    using SpawnRows = std::vector<std::pair<TriggerSpawnHandle, TriggerSpawnRow>>;

    TriggerWorkspacePane pane() const { return pane_; }
    TriggerWorkspaceTool tool() const { return tool_; }
    const std::optional<TriggerCreationDraft>& draft() const { return draft_; }
    const std::optional<Uuid>& selectedTriggerID() const { return selectedTriggerID_; }
    const std::optional<TriggerSpawnHandle>& selectedSpawn() const { return selectedSpawn_; }
    const std::optional<TriggerRegionPreview>& regionPreview() const { return regionPreview_; }
    const std::optional<SpawnMove>& spawnMove() const { return spawnMove_; }
    const std::optional<TriggerSpawnMovePreview>& spawnMovePreview() const { return spawnMovePreview_; }
    const std::optional<std::string>& interactionMessage() const { return interactionMessage_; }
    const Uuid& canvasContextID() const { return canvasContextID_; }

    // The draft.
    /// The level must be in `map`.
    void beginNewTrigger(const Uuid& levelID, TriggerDraftKind kind, const VXMMap& map);
    void cancelDraft();
    bool hasDraftContent() const;
    bool canUndoDraft() const { return draft_ && !undoSnapshots_.empty(); }
    bool canRedoDraft() const { return draft_ && !redoSnapshots_.empty(); }
    void undoDraft();
    void redoDraft();

    // Selection and tools.
    AvailableTools availableTools(const MapLevel* level) const;
    void selectTool(TriggerWorkspaceTool tool);
    void selectTrigger(std::optional<Uuid> id);
    /// The first trigger whose region has the cell or one of whose enemies stands on it.
    static std::optional<Uuid> triggerID(MapCell cell, const MapLevel& level);
    std::set<MapCell> regionCells(const MapLevel& level) const;
    SpawnRows spawnRows(const MapLevel& level) const;

    // Following the window.
    void resetInteraction(std::optional<Uuid> browsingLevelID);
    void reconcileSelection(const MapLevel* level);
    void documentDidChange(const MapLevel* level);
    void leaveCanvasInteraction();
    /// Ends a region gesture, an enemy's move or its wait for a cell. Tells whether there was one.
    bool cancelGesture();

    // The activation area.
    void beginRegionGesture(TriggerRegionGestureKind kind, const std::set<MapCell>& cells, const VXMMap& map,
                            const MapLevel& level);
    void updateRegionGesture(const std::set<MapCell>& cells, const VXMMap& map, const MapLevel& level);
    void endRegionGesture(const std::set<MapCell>& cells, VexmoorMapDocument& document);
    void cancelRegionGesture();

    // The enemies.
    void beginSpawnMove(const TriggerSpawnHandle& handle, const VexmoorMapDocument& document);
    void updateSpawnMove(MapCell cell, const VexmoorMapDocument& document);
    void endSpawnMove(MapCell cell, VexmoorMapDocument& document);
    void cancelSpawnMove();
    bool isPlacingEnemy() const;
    void placePendingEnemy(MapCell cell, VexmoorMapDocument& document);

    // What the trigger panel does. Each change of the draft is one step of its history; each change of a trigger in
    // the map is made on the document given, after the same checks as the game's.
    void selectPane(TriggerWorkspacePane pane);
    void selectSpawn(std::optional<TriggerSpawnHandle> handle);
    /// Adds an enemy of that mob to the draft or the selected trigger, which waits for a click on the canvas.
    /// Nothing happens while another enemy waits.
    void addEnemy(Identifier mobID, const MapLevel& level);
    void setEnemyMob(const TriggerSpawnHandle& handle, Identifier mobID, VexmoorMapDocument& document);
    void setEnemyFacing(const TriggerSpawnHandle& handle, MapFacing facing, VexmoorMapDocument& document);
    void removeEnemy(const TriggerSpawnHandle& handle, VexmoorMapDocument& document);
    /// Changes the draft's message; typing on is one step, until something else changes.
    void setDraftMessage(std::string message);
    /// Gives the selected trigger, which shows a message, this one.
    void setTriggerMessage(std::string message, VexmoorMapDocument& document);
    /// The selected trigger of the level, or the draft as the trigger that it would create.
    std::optional<MapTrigger> editedTrigger(const MapLevel& level) const;
    /// All that stands in the way of creating the draft or keeps the selected trigger from being played, the first
    /// being what a commit would report.
    MapTriggerValidationIssues issues(const VXMMap& map) const;
    /// What keeps the draft from being created, the first of `issues` included; nothing when it can be.
    std::optional<std::string> creationProblem(const VXMMap& map) const;
    /// Adds the draft to the map as a trigger, drops the draft, and selects the trigger.
    void createTrigger(VexmoorMapDocument& document);
    void deleteSelectedTrigger(VexmoorMapDocument& document);

private:
    const MapTrigger* selectedTrigger(const MapLevel& level) const;
    /// The draft's level, or else the one being browsed.
    const MapLevel* editedLevel(const VXMMap& map) const;
    /// Makes one step of the draft's history, unless nothing differs.
    void changeDraft(TriggerDraftSnapshot changed);
    void restoreDraft(std::vector<TriggerDraftSnapshot>& from, std::vector<TriggerDraftSnapshot>& to);
    TriggerRegionPreview previewRegion(const std::set<MapCell>& cells, const VXMMap& map, const MapLevel& level) const;
    /// The edited trigger's enemies that have a cell, once the one with `handle` stands on `cell`.
    std::vector<MapTriggerSpawn> spawnsAfterMove(const TriggerSpawnHandle& handle, MapCell cell,
                                                 const MapLevel& level) const;
    void moveSpawn(const TriggerSpawnHandle& handle, MapCell cell, VexmoorMapDocument& document);
    /// Changes one enemy of the draft or of the selected trigger, or removes it when `change` gives false.
    void editEnemy(const TriggerSpawnHandle& handle, const std::function<bool(TriggerSpawnRow&)>& change,
                   VexmoorMapDocument& document);

    TriggerWorkspacePane pane_ = TriggerWorkspacePane::activationArea;
    TriggerWorkspaceTool tool_ = TriggerWorkspaceTool::select;
    std::optional<TriggerCreationDraft> draft_;
    std::vector<TriggerDraftSnapshot> undoSnapshots_;
    std::vector<TriggerDraftSnapshot> redoSnapshots_;
    std::optional<Uuid> browsingLevelID_;
    std::optional<Uuid> selectedTriggerID_;
    std::optional<TriggerSpawnHandle> selectedSpawn_;
    /// An enemy that waits for its cell before it joins the selected trigger.
    std::optional<TriggerSpawnRow> pendingSpawn_;
    std::optional<TriggerRegionGestureKind> regionGesture_;
    std::optional<TriggerRegionPreview> regionPreview_;
    std::optional<SpawnMove> spawnMove_;
    std::optional<TriggerSpawnMovePreview> spawnMovePreview_;
    std::optional<std::string> interactionMessage_;
    Uuid canvasContextID_ = Uuid::random();
    /// Whether the draft's last step was typing in its message, which further typing joins.
    bool isTypingDraftMessage_ = false;
};

}  // namespace vxm
