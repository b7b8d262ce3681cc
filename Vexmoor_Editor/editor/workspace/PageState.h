#pragma once

#include "Vexmoor_Editor/editor/document/MapCanvasInteractionMode.h"
#include "Vexmoor_Editor/editor/document/MapEditingTool.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetCategory.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetNavigatorModel.h"
#include "Vexmoor_Editor/editor/workspace/CanvasZoom.h"
#include "Vexmoor_Editor/editor/workspace/RevealRequests.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What each page finds as it left it. Pages are made anew whenever they are shown, so this lives in the `Workspace`.
namespace vxm {

enum class LevelFilter { all, needsAttention, briefings };

struct LevelListState {
    std::string searchText;
    LevelFilter filter = LevelFilter::all;
    std::optional<Uuid> scrollID;
    /// What the list last reported that it shows, in its order; stepping between levels follows it.
    std::optional<std::vector<Uuid>> visibleLevelIDs;
};

/// The tabs of the inspector beside the canvas.
enum class AssetPanelSection { place, level, triggers };

/// Where each level was last scrolled to.
struct MapViewportStore {
    std::map<Uuid, Point> offsets;
};

struct CanvasState {
    std::optional<MapEditingTool> editingTool;
    /// The mode of the Palette tab; the canvas goes by `canvasInteractionMode`.
    MapCanvasInteractionMode interactionMode = MapCanvasInteractionMode::select;
    CanvasZoom zoom;
    MapCanvasZoomActions zoomActions;
    MapViewportStore viewports;
    bool showGrid = true;
    bool showEntities = true;
    bool showCollisions = false;
    bool showBreachPanels = true;
    std::optional<MapCell> selectedCell;
    std::optional<MapCanvasRevealRequest> revealRequest;
};

enum class TileSortOrder { name, image, atlasPosition, documentOrder };
enum class MobSortOrder { name, image, atlasPosition, archetype, documentOrder };
enum class PowerupSortOrder { name, image, atlasPosition, effect, documentOrder };

/// What the libraries of tiles, mobs and powerups have in common.
struct LibrarySelection {
    std::optional<Identifier> selectedID;
    bool unusedOnly = false;
    std::string searchText;
};

template <class SortOrder>
struct LibraryState : LibrarySelection {
    SortOrder sortOrder = SortOrder::name;
};

enum class GameAudioSection { gameMusic, levelMusic, soundEffects };

/// Shared by the audio page and the sound library.
struct AudioState {
    GameAudioSection section = GameAudioSection::gameMusic;
    std::optional<Identifier> selectedSoundEffectID;
    /// The `id()` of a `SoundEffectAssignmentTarget`.
    std::optional<std::string> selectedAssignmentID;
};

struct FilesState {
    std::string searchText;
    WADAssetFilter filter = WADAssetFilter::all;
    std::set<WADAssetCategory> expandedCategories{WADAssetCategory::images, WADAssetCategory::fonts,
                                                  WADAssetCategory::music, WADAssetCategory::soundEffects};
    std::optional<std::string> selectedPath;
    std::optional<std::string> scrollPath;
};

}  // namespace vxm
