#pragma once

#include "VXMMapCore/model/MapLevel.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vxm {

enum class TriggerWorkspacePane { activationArea, enemies, managerMessage };
enum class TriggerWorkspaceTool { select, paint, rectangle, erase };
enum class TriggerRegionGestureKind { paint, erase };

/// Names one enemy: a row of the draft, an enemy of a trigger in the map, or one waiting to join such a trigger.
struct TriggerSpawnHandle {
    enum class Kind { draft, existing, pending };

    Kind kind = Kind::draft;
    /// The row's, or for `existing` the trigger's.
    Uuid id{};
    /// Of an existing enemy in its trigger.
    std::size_t index = 0;

    static TriggerSpawnHandle draft(const Uuid& rowID) { return {Kind::draft, rowID}; }
    static TriggerSpawnHandle existing(const Uuid& triggerID, std::size_t index)
    {
        return {Kind::existing, triggerID, index};
    }
    static TriggerSpawnHandle pending(const Uuid& rowID) { return {Kind::pending, rowID}; }

    bool operator==(const TriggerSpawnHandle&) const = default;
};

/// The marker of one enemy.
struct TriggerCanvasSpawn {
    TriggerSpawnHandle id;
    Identifier mobID;
    MapCell cell;
    MapFacing facing = MapFacing::up;
    /// From 1, within its trigger.
    Int number = 1;

    bool operator==(const TriggerCanvasSpawn&) const = default;
};

/// The activation area that a gesture would leave if it ended now.
struct TriggerRegionPreview {
    std::set<MapCell> candidateCells;
    std::set<MapCell> gestureCells;
    bool isValid = true;
    std::optional<std::string> reason{};

    bool operator==(const TriggerRegionPreview&) const = default;
};

/// Where an enemy would stand if its move ended now.
struct TriggerSpawnMovePreview {
    TriggerSpawnHandle handle;
    MapCell cell;
    bool isValid = true;
    std::optional<std::string> reason{};

    bool operator==(const TriggerSpawnMovePreview&) const = default;
};

/// All of a level's triggers, as the canvas shows them while the palette is open.
struct TriggerCanvasOverview {
    explicit TriggerCanvasOverview(const MapLevel& level);

    std::set<MapCell> regionCells;
    std::vector<TriggerCanvasSpawn> spawns;

    bool operator==(const TriggerCanvasOverview&) const = default;
};

/// What the canvas draws and drives while triggers are being edited. Run its callbacks inside `ui::perform`.
struct TriggerCanvasPresentation {
    /// Changes whenever gestures under way have to be dropped.
    Uuid contextID;
    TriggerWorkspacePane pane = TriggerWorkspacePane::activationArea;
    TriggerWorkspaceTool tool = TriggerWorkspaceTool::select;
    bool isCreating = false;
    std::set<MapCell> regionCells;
    std::set<MapCell> otherRegionCells;
    std::vector<TriggerCanvasSpawn> spawns;
    std::optional<TriggerSpawnHandle> selectedSpawn;
    std::optional<TriggerRegionPreview> regionPreview;
    std::optional<TriggerSpawnMovePreview> spawnMovePreview;

    std::function<void(TriggerWorkspaceTool)> onSelectTool;
    std::function<void()> onEscape;
    std::function<void(MapCell)> onSelectCell;
    std::function<void(TriggerRegionGestureKind, const std::set<MapCell>&)> onRegionGestureBegan;
    /// These two take all the cells that the gesture covers so far.
    std::function<void(const std::set<MapCell>&)> onRegionGestureChanged;
    std::function<void(const std::set<MapCell>&)> onRegionGestureCommitted;
    std::function<void()> onRegionGestureCancelled;
    std::function<void(const TriggerSpawnHandle&)> onSpawnMoveBegan;
    std::function<void(MapCell)> onSpawnMoveChanged;
    std::function<void(MapCell)> onSpawnMoveCommitted;
    std::function<void()> onSpawnMoveCancelled;
};

}  // namespace vxm
