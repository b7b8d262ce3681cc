// What the trigger panel changes: the panes, the enemies, the message, and the creating and deleting of triggers.

#include "Platform/base/Error.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/validation/MapTriggerValidation.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/TriggerEdits.h"
#include "Vexmoor_Editor/editor/workspace/triggers/TriggerWorkspaceCoordinator.h"

namespace vxm {
namespace {

constexpr std::string_view placingMessage = "Click a clear map cell to place the enemy.";

std::vector<MapTriggerSpawn> placedSpawns(const std::vector<TriggerSpawnRow>& rows)
{
    std::vector<MapTriggerSpawn> spawns;
    for (const TriggerSpawnRow& row : rows) {
        if (row.cell)
            spawns.push_back({row.mobID, *row.cell, row.facing});
    }
    return spawns;
}

void throwFirst(const MapTriggerValidationIssues& issues)
{
    if (!issues.empty())
        throw Error(issues.front().description());
}

}  // namespace

void TriggerWorkspaceCoordinator::selectPane(TriggerWorkspacePane pane)
{
    if (pane == pane_)
        return;
    const bool showsEnemies = draft_ ? draft_->kind == TriggerDraftKind::enemySpawns : true;
    if ((pane == TriggerWorkspacePane::enemies && !showsEnemies) ||
        (pane == TriggerWorkspacePane::managerMessage && draft_ && showsEnemies))
        return;
    leaveCanvasInteraction();
    pane_ = pane;
    tool_ = pane == TriggerWorkspacePane::activationArea && draft_ ? TriggerWorkspaceTool::paint
                                                                   : TriggerWorkspaceTool::select;
}

void TriggerWorkspaceCoordinator::selectSpawn(std::optional<TriggerSpawnHandle> handle)
{
    selectedSpawn_ = handle;
}

void TriggerWorkspaceCoordinator::addEnemy(Identifier mobID, const MapLevel& level)
{
    if (isPlacingEnemy())
        return;
    const TriggerSpawnRow row{Uuid::random(), mobID, std::nullopt, MapFacing::up};
    if (draft_) {
        if (draft_->levelID != level.id || draft_->kind != TriggerDraftKind::enemySpawns)
            return;
        TriggerDraftSnapshot changed = *draft_;
        changed.spawns.push_back(row);
        changeDraft(std::move(changed));
        selectedSpawn_ = TriggerSpawnHandle::draft(row.id);
    } else {
        const MapTrigger* trigger = selectedTrigger(level);
        if (!trigger || !trigger->action.isEnemySpawns())
            return;
        pendingSpawn_ = row;
        selectedSpawn_ = TriggerSpawnHandle::pending(row.id);
    }
    cancelSpawnMove();
    pane_ = TriggerWorkspacePane::enemies;
    tool_ = TriggerWorkspaceTool::select;
    interactionMessage_ = std::string(placingMessage);
}

void TriggerWorkspaceCoordinator::setEnemyMob(const TriggerSpawnHandle& handle, Identifier mobID,
                                              VexmoorMapDocument& document)
{
    editEnemy(
        handle,
        [&](TriggerSpawnRow& row) {
            row.mobID = mobID;
            return true;
        },
        document);
}

void TriggerWorkspaceCoordinator::setEnemyFacing(const TriggerSpawnHandle& handle, MapFacing facing,
                                                 VexmoorMapDocument& document)
{
    editEnemy(
        handle,
        [&](TriggerSpawnRow& row) {
            row.facing = facing;
            return true;
        },
        document);
}

void TriggerWorkspaceCoordinator::removeEnemy(const TriggerSpawnHandle& handle, VexmoorMapDocument& document)
{
    editEnemy(
        handle, [](TriggerSpawnRow&) { return false; }, document);
}

void TriggerWorkspaceCoordinator::editEnemy(const TriggerSpawnHandle& handle,
                                            const std::function<bool(TriggerSpawnRow&)>& change,
                                            VexmoorMapDocument& document)
{
    // A removed enemy takes its selection, its move and its wait for a cell with it.
    const auto forget = [&] {
        if (selectedSpawn_ == handle || handle.kind == TriggerSpawnHandle::Kind::existing)
            selectedSpawn_.reset();
        if (spawnMove_)
            cancelSpawnMove();
        if (interactionMessage_ == placingMessage)
            interactionMessage_.reset();
    };

    switch (handle.kind) {
    case TriggerSpawnHandle::Kind::pending:
        if (pendingSpawn_ && pendingSpawn_->id == handle.id && !change(*pendingSpawn_)) {
            pendingSpawn_.reset();
            forget();
        }
        return;

    case TriggerSpawnHandle::Kind::draft: {
        if (!draft_)
            return;
        TriggerDraftSnapshot changed = *draft_;
        auto row = std::ranges::find(changed.spawns, handle.id, &TriggerSpawnRow::id);
        if (row == changed.spawns.end())
            return;
        const bool keeps = change(*row);
        if (!keeps)
            changed.spawns.erase(row);
        changeDraft(std::move(changed));
        if (!keeps)
            forget();
        return;
    }

    case TriggerSpawnHandle::Kind::existing: {
        const VXMMap map = document.campaign();
        const MapLevel* level = editedLevel(map);
        const MapTrigger* trigger = level ? selectedTrigger(*level) : nullptr;
        if (draft_ || !trigger || trigger->id != handle.id || handle.index >= trigger->action.spawns().size())
            return;
        std::vector<MapTriggerSpawn> spawns = trigger->action.spawns();
        MapTriggerSpawn& spawn = spawns[handle.index];
        TriggerSpawnRow row{{}, spawn.mobID, spawn.cell, spawn.facing};
        const bool keeps = change(row);
        if (keeps)
            spawn = {row.mobID, spawn.cell, row.facing};
        else
            spawns.erase(spawns.begin() + static_cast<std::ptrdiff_t>(handle.index));
        throwFirst(MapTriggerValidation::spawnIssues(spawns, *level, map));
        edits::replaceTrigger(document, *trigger,
                              {trigger->id, trigger->cells, MapTriggerAction::enemySpawns(std::move(spawns))},
                              level->id);
        if (!keeps)
            forget();
        return;
    }
    }
}

void TriggerWorkspaceCoordinator::setDraftMessage(std::string message)
{
    if (!draft_ || draft_->managerMessage == message)
        return;
    if (isTypingDraftMessage_) {
        draft_->managerMessage = std::move(message);
        redoSnapshots_.clear();
        return;
    }
    changeDraft({draft_->cells, draft_->spawns, std::move(message)});
    isTypingDraftMessage_ = true;
}

void TriggerWorkspaceCoordinator::setTriggerMessage(std::string message, VexmoorMapDocument& document)
{
    const VXMMap map = document.campaign();
    const MapLevel* level = editedLevel(map);
    const MapTrigger* trigger = level && !draft_ ? selectedTrigger(*level) : nullptr;
    if (!trigger || !trigger->action.isManagerMessage())
        return;
    throwFirst(MapTriggerValidation::validateManagerMessage(message));
    edits::replaceTrigger(document, *trigger,
                          {trigger->id, trigger->cells, MapTriggerAction::managerMessage(std::move(message))},
                          level->id);
}

std::optional<MapTrigger> TriggerWorkspaceCoordinator::editedTrigger(const MapLevel& level) const
{
    if (draft_) {
        if (draft_->levelID != level.id)
            return std::nullopt;
        const MapTriggerAction action = draft_->kind == TriggerDraftKind::enemySpawns
                                            ? MapTriggerAction::enemySpawns(placedSpawns(draft_->spawns))
                                            : MapTriggerAction::managerMessage(draft_->managerMessage);
        return MapTrigger{draft_->triggerID, draft_->cells, action};
    }
    const MapTrigger* trigger = selectedTrigger(level);
    return trigger ? std::optional(*trigger) : std::nullopt;
}

MapTriggerValidationIssues TriggerWorkspaceCoordinator::issues(const VXMMap& map) const
{
    const MapLevel* level = editedLevel(map);
    const std::optional<MapTrigger> trigger = level ? editedTrigger(*level) : std::nullopt;
    if (!trigger)
        return {};
    std::vector<MapTrigger> others = *level->triggers;
    std::erase_if(others, [&](const MapTrigger& other) { return other.id == trigger->id; });
    return MapTriggerValidation::issues(*trigger, others, *level, map);
}

std::optional<std::string> TriggerWorkspaceCoordinator::creationProblem(const VXMMap& map) const
{
    if (!draft_)
        return "There is no trigger draft to create.";
    if (!map.level(draft_->levelID))
        return "The level of this trigger draft is no longer in the map.";
    if (map != draft_->baselineMap)
        return MapDocumentError::mapChangedDuringTriggerDraft().what();
    if (contains(draft_->spawns | std::views::transform(&TriggerSpawnRow::cell), std::nullopt))
        return "Place every enemy on the map before creating the trigger.";
    const MapTriggerValidationIssues found = issues(map);
    return found.empty() ? std::nullopt : std::optional(found.front().description());
}

void TriggerWorkspaceCoordinator::createTrigger(VexmoorMapDocument& document)
{
    if (const auto problem = creationProblem(document.campaign()))
        throw Error(*problem);
    const MapTrigger trigger = *editedTrigger(*document.campaign().level(draft_->levelID));
    edits::addTrigger(document, trigger, draft_->levelID, draft_->baselineMap);
    cancelDraft();
    selectTrigger(trigger.id);
}

void TriggerWorkspaceCoordinator::deleteSelectedTrigger(VexmoorMapDocument& document)
{
    const VXMMap map = document.campaign();
    const MapLevel* level = editedLevel(map);
    const MapTrigger* trigger = level && !draft_ ? selectedTrigger(*level) : nullptr;
    if (trigger)
        edits::removeTrigger(document, *trigger, level->id);
}

}  // namespace vxm
