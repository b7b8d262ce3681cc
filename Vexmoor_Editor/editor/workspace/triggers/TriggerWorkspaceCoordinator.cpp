#include "Vexmoor_Editor/editor/workspace/triggers/TriggerWorkspaceCoordinator.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {

void TriggerWorkspaceCoordinator::beginNewTrigger(const Uuid& levelID, TriggerDraftKind kind, const VXMMap& map)
{
    if (!map.level(levelID))
        fatal(fmt::format("Cannot create a trigger for missing level '{}'", levelID));
    cancelDraft();
    selectedTriggerID_.reset();
    draft_ = TriggerCreationDraft{{}, Uuid::random(), levelID, map, kind};
    tool_ = TriggerWorkspaceTool::paint;
}

void TriggerWorkspaceCoordinator::cancelDraft()
{
    leaveCanvasInteraction();
    draft_.reset();
    isTypingDraftMessage_ = false;
    undoSnapshots_.clear();
    redoSnapshots_.clear();
    selectedSpawn_.reset();
    pane_ = TriggerWorkspacePane::activationArea;
    tool_ = TriggerWorkspaceTool::select;
}

bool TriggerWorkspaceCoordinator::hasDraftContent() const
{
    return draft_ && (!draft_->cells.empty() || !draft_->spawns.empty() || !draft_->managerMessage.empty());
}

void TriggerWorkspaceCoordinator::undoDraft()
{
    restoreDraft(undoSnapshots_, redoSnapshots_);
}

void TriggerWorkspaceCoordinator::redoDraft()
{
    restoreDraft(redoSnapshots_, undoSnapshots_);
}

void TriggerWorkspaceCoordinator::restoreDraft(std::vector<TriggerDraftSnapshot>& from,
                                               std::vector<TriggerDraftSnapshot>& to)
{
    if (!draft_ || from.empty())
        return;
    leaveCanvasInteraction();
    isTypingDraftMessage_ = false;
    to.push_back(std::exchange(static_cast<TriggerDraftSnapshot&>(*draft_), std::move(from.back())));
    from.pop_back();
}

void TriggerWorkspaceCoordinator::changeDraft(TriggerDraftSnapshot changed)
{
    TriggerDraftSnapshot& current = *draft_;
    if (changed == current)
        return;
    isTypingDraftMessage_ = false;
    undoSnapshots_.push_back(std::exchange(current, std::move(changed)));
    redoSnapshots_.clear();
}

TriggerWorkspaceCoordinator::AvailableTools TriggerWorkspaceCoordinator::availableTools(const MapLevel* level) const
{
    using enum TriggerWorkspaceTool;
    if (!level || pane_ != TriggerWorkspacePane::activationArea)
        return {};
    if (draft_) {
        if (draft_->levelID != level->id)
            return {};
        return {draft_->cells.empty() ? std::vector{paint, rectangle} : std::vector{paint, rectangle, erase}, paint};
    }
    return {selectedTrigger(*level) ? std::vector{select, paint, rectangle, erase} : std::vector{select}, select};
}

void TriggerWorkspaceCoordinator::selectTool(TriggerWorkspaceTool tool)
{
    const auto allowed = pane_ == TriggerWorkspacePane::activationArea ? tool : TriggerWorkspaceTool::select;
    if (std::exchange(tool_, allowed) != allowed)
        cancelRegionGesture();
}

void TriggerWorkspaceCoordinator::selectTrigger(std::optional<Uuid> id)
{
    if (id == selectedTriggerID_)
        return;
    leaveCanvasInteraction();
    selectedTriggerID_ = id;
    selectedSpawn_.reset();
    pane_ = TriggerWorkspacePane::activationArea;
    tool_ = TriggerWorkspaceTool::select;
}

std::optional<Uuid> TriggerWorkspaceCoordinator::triggerID(MapCell cell, const MapLevel& level)
{
    const MapTrigger* found = findFirst(level.triggers, [&](const MapTrigger& trigger) {
        return trigger.cells.contains(cell) ||
               std::ranges::any_of(trigger.action.spawns(), [&](const auto& spawn) { return spawn.cell == cell; });
    });
    return found ? std::optional(found->id) : std::nullopt;
}

std::set<MapCell> TriggerWorkspaceCoordinator::regionCells(const MapLevel& level) const
{
    if (draft_ && draft_->levelID == level.id)
        return draft_->cells;
    const MapTrigger* trigger = selectedTrigger(level);
    return trigger ? trigger->cells : std::set<MapCell>();
}

TriggerWorkspaceCoordinator::SpawnRows TriggerWorkspaceCoordinator::spawnRows(const MapLevel& level) const
{
    SpawnRows rows;
    if (draft_ && draft_->levelID == level.id) {
        for (const TriggerSpawnRow& row : draft_->spawns)
            rows.emplace_back(TriggerSpawnHandle::draft(row.id), row);
    } else if (const MapTrigger* trigger = selectedTrigger(level)) {
        for (const MapTriggerSpawn& spawn : trigger->action.spawns()) {
            rows.emplace_back(TriggerSpawnHandle::existing(trigger->id, rows.size()),
                              TriggerSpawnRow{{}, spawn.mobID, spawn.cell, spawn.facing});
        }
        if (pendingSpawn_)
            rows.emplace_back(TriggerSpawnHandle::pending(pendingSpawn_->id), *pendingSpawn_);
    }
    return rows;
}

void TriggerWorkspaceCoordinator::resetInteraction(std::optional<Uuid> browsingLevelID)
{
    // The selected trigger is left to `reconcileSelection`: it may have been chosen in the level that is arriving.
    if (std::exchange(browsingLevelID_, browsingLevelID) != browsingLevelID)
        leaveCanvasInteraction();
}

void TriggerWorkspaceCoordinator::reconcileSelection(const MapLevel* level)
{
    if (selectedTriggerID_ && !(level && selectedTrigger(*level)))
        selectTrigger(std::nullopt);
    if (selectedSpawn_ && !(level && contains(spawnRows(*level) | std::views::keys, *selectedSpawn_)))
        selectedSpawn_.reset();
}

void TriggerWorkspaceCoordinator::documentDidChange(const MapLevel* level)
{
    if (!draft_ && (regionGesture_ || spawnMove_))
        leaveCanvasInteraction();
    reconcileSelection(level);
}

void TriggerWorkspaceCoordinator::leaveCanvasInteraction()
{
    cancelRegionGesture();
    cancelSpawnMove();
    pendingSpawn_.reset();
    if (selectedSpawn_ && selectedSpawn_->kind != TriggerSpawnHandle::Kind::existing)
        selectedSpawn_.reset();
    canvasContextID_ = Uuid::random();
}

bool TriggerWorkspaceCoordinator::cancelGesture()
{
    if (!regionGesture_ && !spawnMove_ && !pendingSpawn_)
        return false;
    leaveCanvasInteraction();
    return true;
}

const MapTrigger* TriggerWorkspaceCoordinator::selectedTrigger(const MapLevel& level) const
{
    return findFirst(level.triggers, [&](const MapTrigger& trigger) { return trigger.id == selectedTriggerID_; });
}

const MapLevel* TriggerWorkspaceCoordinator::editedLevel(const VXMMap& map) const
{
    if (draft_)
        return map.level(draft_->levelID);
    return browsingLevelID_ ? map.level(*browsingLevelID_) : nullptr;
}

}  // namespace vxm
