#include "Vexmoor_Editor/app/Pages.h"

namespace vxm {

EditorPages editorPages()
{
    EditorPages pages;

    // The navigators and the level's inspector.

    // The canvas and its palette.

    // Triggers and files.

    // The game's settings.

    // The library of tiles.

    // The other libraries.

    return pages;
}

}  // namespace vxm
