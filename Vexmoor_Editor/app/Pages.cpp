#include "Vexmoor_Editor/app/Pages.h"

#include "Vexmoor_Editor/editor/canvas/MapCanvas.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobPanel.h"
#include "Vexmoor_Editor/editor/libraries/personas/PersonaPanel.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupPanel.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TilePanel.h"

namespace vxm {

EditorPages editorPages()
{
    EditorPages pages;

    // The navigators and the level's inspector.

    // The canvas and its palette.
    pages.mapCanvas = pageFactory<MapCanvas>();

    // Triggers and files.

    // The game's settings.

    pages.tilePanel = pageFactory<TilePanel>();

    pages.mobPanel = pageFactory<MobPanel>();
    pages.personaPanel = pageFactory<PersonaPanel>();
    pages.powerupPanel = pageFactory<PowerupPanel>();

    return pages;
}

}  // namespace vxm
