// The gestures on the canvas that change a trigger's activation area and the cells of its enemies.

#include "Platform/base/Error.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/validation/MapTriggerValidation.h"
#include "Vexmoor_Editor/editor/document/edits/TriggerEdits.h"
#include "Vexmoor_Editor/editor/workspace/triggers/TriggerWorkspaceCoordinator.h"

namespace vxm {
namespace {

std::optional<std::string> firstReason(const MapTriggerValidationIssues& issues)
{
    return issues.empty() ? std::nullopt : std::optional(issues.front().description());
}

const TriggerSpawnRow* firstUnplaced(const TriggerCreationDraft& draft)
{
    return findFirst(draft.spawns, [](const TriggerSpawnRow& row) { return !row.cell; });
}

}  // namespace

void TriggerWorkspaceCoordinator::beginRegionGesture(TriggerRegionGestureKind kind, const std::set<MapCell>& cells,
                                                     const VXMMap& map, const MapLevel& level)
{
    if (draft_ ? draft_->levelID != level.id : !selectedTrigger(level))
        return;
    regionGesture_ = kind;
    updateRegionGesture(cells, map, level);
}

void TriggerWorkspaceCoordinator::updateRegionGesture(const std::set<MapCell>& cells, const VXMMap& map,
                                                      const MapLevel& level)
{
    if (!regionGesture_)
        return;
    regionPreview_ = previewRegion(cells, map, level);
    interactionMessage_ = regionPreview_->reason;
}

void TriggerWorkspaceCoordinator::endRegionGesture(const std::set<MapCell>& cells, VexmoorMapDocument& document)
{
    const ScopeExit endGesture([this] { cancelRegionGesture(); });
    const VXMMap map = document.campaign();
    const MapLevel* level = editedLevel(map);
    if (!regionGesture_ || !level)
        return;

    const TriggerRegionPreview preview = previewRegion(cells, map, *level);
    if (preview.reason)
        throw Error(*preview.reason);
    if (draft_)
        changeDraft({preview.candidateCells, draft_->spawns, draft_->managerMessage});
    else if (const MapTrigger* trigger = selectedTrigger(*level))
        edits::replaceTrigger(document, *trigger, {trigger->id, preview.candidateCells, trigger->action}, level->id);
}

void TriggerWorkspaceCoordinator::cancelRegionGesture()
{
    regionGesture_.reset();
    regionPreview_.reset();
    interactionMessage_.reset();
}

TriggerRegionPreview TriggerWorkspaceCoordinator::previewRegion(const std::set<MapCell>& cells, const VXMMap& map,
                                                                const MapLevel& level) const
{
    std::set<MapCell> candidate = regionCells(level);
    if (regionGesture_ == TriggerRegionGestureKind::paint)
        candidate.insert(cells.begin(), cells.end());
    else
        std::erase_if(candidate, [&](MapCell cell) { return cells.contains(cell); });

    std::vector<MapTrigger> others = *level.triggers;
    if (!draft_)
        std::erase_if(others, [&](const MapTrigger& trigger) { return trigger.id == selectedTriggerID_; });
    MapTriggerValidationIssues issues = MapTriggerValidation::regionIssues(candidate, others, level, map);
    // A draft may be empty or in pieces until it is created.
    std::erase_if(issues, [&](const MapTriggerValidationIssue& issue) {
        using enum MapTriggerValidationIssue::Kind;
        return draft_ && (issue.kind == emptyRegion || issue.kind == disconnectedRegion);
    });
    return {std::move(candidate), cells, issues.empty(), firstReason(issues)};
}

void TriggerWorkspaceCoordinator::beginSpawnMove(const TriggerSpawnHandle& handle, const VexmoorMapDocument& document)
{
    const MapLevel* level = editedLevel(document.campaign());
    if (!level || !contains(spawnRows(*level) | std::views::keys, handle))
        return;
    selectedSpawn_ = handle;
    spawnMove_ = SpawnMove{handle};
    spawnMovePreview_.reset();
    interactionMessage_ = "Click a clear map cell to move the enemy.";
}

void TriggerWorkspaceCoordinator::updateSpawnMove(MapCell cell, const VexmoorMapDocument& document)
{
    const VXMMap& map = document.campaign();
    const MapLevel* level = editedLevel(map);
    if (!spawnMove_ || !level)
        return;
    const auto spawns = spawnsAfterMove(spawnMove_->handle, cell, *level);
    const auto issues = MapTriggerValidation::spawnIssues(spawns, *level, map);
    spawnMovePreview_ = {spawnMove_->handle, cell, issues.empty(), firstReason(issues)};
}

void TriggerWorkspaceCoordinator::endSpawnMove(MapCell cell, VexmoorMapDocument& document)
{
    const ScopeExit endMove([this] { cancelSpawnMove(); });
    if (spawnMove_)
        moveSpawn(spawnMove_->handle, cell, document);
}

void TriggerWorkspaceCoordinator::cancelSpawnMove()
{
    spawnMove_.reset();
    spawnMovePreview_.reset();
    interactionMessage_.reset();
}

bool TriggerWorkspaceCoordinator::isPlacingEnemy() const
{
    return draft_ ? draft_->kind == TriggerDraftKind::enemySpawns && firstUnplaced(*draft_) : pendingSpawn_.has_value();
}

void TriggerWorkspaceCoordinator::placePendingEnemy(MapCell cell, VexmoorMapDocument& document)
{
    if (!isPlacingEnemy())
        return;
    moveSpawn(
        draft_ ? TriggerSpawnHandle::draft(firstUnplaced(*draft_)->id) : TriggerSpawnHandle::pending(pendingSpawn_->id),
        cell, document);
    pendingSpawn_.reset();
    interactionMessage_.reset();
}

std::vector<MapTriggerSpawn> TriggerWorkspaceCoordinator::spawnsAfterMove(const TriggerSpawnHandle& handle,
                                                                          MapCell cell, const MapLevel& level) const
{
    std::vector<MapTriggerSpawn> spawns;
    for (const auto& [rowHandle, row] : spawnRows(level)) {
        if (const auto rowCell = rowHandle == handle ? cell : row.cell)
            spawns.push_back({row.mobID, *rowCell, row.facing});
    }
    return spawns;
}

void TriggerWorkspaceCoordinator::moveSpawn(const TriggerSpawnHandle& handle, MapCell cell,
                                            VexmoorMapDocument& document)
{
    const VXMMap map = document.campaign();
    const MapLevel* level = editedLevel(map);
    if (!level)
        return;
    std::vector<MapTriggerSpawn> spawns = spawnsAfterMove(handle, cell, *level);
    if (const auto reason = firstReason(MapTriggerValidation::spawnIssues(spawns, *level, map)))
        throw Error(*reason);

    if (draft_) {
        TriggerDraftSnapshot changed = *draft_;
        if (auto* row = findFirst(changed.spawns, [&](const TriggerSpawnRow& each) { return each.id == handle.id; }))
            row->cell = cell;
        changeDraft(std::move(changed));
    } else if (const MapTrigger* trigger = selectedTrigger(*level)) {
        const MapTrigger moved{trigger->id, trigger->cells, MapTriggerAction::enemySpawns(std::move(spawns))};
        edits::replaceTrigger(document, *trigger, moved, level->id);
    }
}

}  // namespace vxm
