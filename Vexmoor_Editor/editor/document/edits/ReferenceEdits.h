#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

/// These make every level name another definition; cells, roles and facings stay, and so do both definitions.
namespace vxm::edits {

/// Placements and keys. A key wall whose keys are placed can only give way to another key wall.
void replaceTileReferences(VexmoorMapDocument& document, Identifier oldID, Identifier newID);

/// Entities and trigger spawns.
void replaceMobReferences(VexmoorMapDocument& document, Identifier oldID, Identifier newID);

void replacePowerupReferences(VexmoorMapDocument& document, Identifier oldID, Identifier newID);

}  // namespace vxm::edits
