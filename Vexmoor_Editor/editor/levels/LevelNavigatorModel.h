#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <set>

namespace vxm {

/// One entry of the level list: a level, and its place in the whole campaign, counted from 1.
struct IndexedLevel {
    Shared<MapLevel> level;
    std::size_t ordinal = 0;

    const Uuid& id() const { return level->id; }
};

/// A level that is about to be moved to the position that the designer types.
struct LevelMoveRequest {
    Uuid levelID;
    /// Where the level stood when the move was asked for, from 1.
    Int levelNumber = 0;
    Int position = 0;

    bool operator==(const LevelMoveRequest&) const = default;
};

/// The rules of the level list and its commands, without its widgets. The list's search text, filter and scroll
/// position live in the workspace, so that they last while the list comes and goes with the level pages.
///
/// Every command edits the document as one undo step and then selects the level worked on next; a refusal goes to
/// the "Map Error" alert and leaves the selection alone.
class LevelNavigatorModel {
public:
    explicit LevelNavigatorModel(Workspace& workspace) : workspace_(workspace) {}

    std::vector<IndexedLevel> allIndexedLevels() const;
    /// Those that the search on the level number and the filter keep. Computed anew each time.
    std::vector<IndexedLevel> visibleLevels() const;
    std::string headerTitle() const;
    /// The selected level when the search or the filter hides it.
    std::optional<IndexedLevel> selectedLevelOutsideFilter() const;
    /// Rows are campaign positions only while the whole campaign is listed.
    bool canReorder() const;
    LevelNavigatorStatus status(const MapLevel& level) const;
    std::string emptyText() const;
    std::string emptySymbol() const;

    /// Moves a selection off a level that is gone, to the first level.
    void repairSelection();
    void reportVisibleLevelIDs();
    /// Runs the handlers of what changed since the last call: the first call repairs and reports, later ones repair
    /// when the campaign's levels changed, and report when the list shows other levels.
    void settle();

    bool documentEditingDisabled() const { return workspace_.documentEditingDisabled(); }
    /// The level that the selection names, if it exists.
    const MapLevel* selectedLevel() const;
    std::optional<Uuid> selectedLevelID() const;
    /// Runs the command on the selected level; nothing while a campaign page is shown.
    void withSelectedLevelID(const std::function<void(const Uuid&)>& command) const;
    bool canDelete() const { return workspace_.campaign().levels.size() > 1; }

    void addLevel();
    void duplicate(const Uuid& levelID);
    void deleteLevel(const Uuid& levelID);
    /// The level to select once this one is removed: the next, else the one before, else none.
    std::optional<Uuid> levelIDAfterDeleting(const Uuid& levelID) const;
    /// Rows dragged to the gap before `toOffset`; nothing unless `canReorder`.
    void reorderLevels(const std::set<std::size_t>& fromOffsets, std::size_t toOffset);
    /// Selects the level and gives the request that opens the move sheet; nothing for a level that is gone.
    std::optional<LevelMoveRequest> beginMove(const Uuid& levelID);
    /// To a position from 1; one outside the campaign means its first or last place.
    void moveLevel(const Uuid& levelID, Int position);

private:
    void select(const Uuid& levelID);

    Workspace& workspace_;
    std::optional<std::vector<Uuid>> knownLevelIDs_;
    std::optional<std::vector<Uuid>> knownVisibleIDs_;
};

const char* title(LevelFilter filter);
const char* symbol(LevelFilter filter);

}  // namespace vxm
