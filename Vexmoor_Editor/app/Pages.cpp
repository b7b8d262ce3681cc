#include "Vexmoor_Editor/app/Pages.h"

#include "Vexmoor_Editor/editor/assets/WADAssetsPanel.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvas.h"
#include "Vexmoor_Editor/editor/levels/LevelNavigator.h"
#include "Vexmoor_Editor/editor/levels/MapInfoPanel.h"
#include "Vexmoor_Editor/editor/levels/ProjectNavigator.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobPanel.h"
#include "Vexmoor_Editor/editor/libraries/personas/PersonaPanel.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupPanel.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TilePanel.h"
#include "Vexmoor_Editor/editor/palette/PlacementPanel.h"
#include "Vexmoor_Editor/editor/settings/GameAudioPanel.h"
#include "Vexmoor_Editor/editor/settings/GameFontPanel.h"
#include "Vexmoor_Editor/editor/settings/GameplayPanel.h"
#include "Vexmoor_Editor/editor/settings/KestrixPanel.h"
#include "Vexmoor_Editor/editor/settings/SoundEffectsPanel.h"
#include "Vexmoor_Editor/editor/triggers/TriggerPanel.h"

namespace vxm {

EditorPages editorPages()
{
    EditorPages pages;

    // The navigators and the level's inspector.
    pages.projectNavigator = pageFactory<ProjectNavigator>();
    pages.levelNavigator = pageFactory<LevelNavigator>();
    pages.mapInfoPanel = pageFactory<MapInfoPanel>();

    // The canvas and its palette.
    pages.mapCanvas = pageFactory<MapCanvas>();
    pages.placementPanel = pageFactory<PlacementPanel>();

    // Triggers and files.
    pages.triggerPanel = pageFactory<TriggerPanel>();
    pages.wadAssetsPanel = pageFactory<WADAssetsPanel>();

    // The game's settings.
    pages.gameplayPanel = pageFactory<GameplayPanel>();
    pages.kestrixPanel = pageFactory<KestrixPanel>();
    pages.gameFontPanel = pageFactory<GameFontPanel>();
    pages.gameAudioPanel = pageFactory<GameAudioPanel>();
    pages.soundEffectsPanel = pageFactory<SoundEffectsPanel>();

    pages.tilePanel = pageFactory<TilePanel>();

    pages.mobPanel = pageFactory<MobPanel>();
    pages.personaPanel = pageFactory<PersonaPanel>();
    pages.powerupPanel = pageFactory<PowerupPanel>();

    return pages;
}

}  // namespace vxm
