#pragma once

// Every mutation of the document. Each completes as at most one commit, or throws `Error` and changes nothing.
// Display names are stored trimmed; what else a value must satisfy is left to the validation of the commit.

#include "Vexmoor_Editor/editor/document/edits/AssetEdits.h"
#include "Vexmoor_Editor/editor/document/edits/CanvasEdits.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/document/edits/LevelResize.h"
#include "Vexmoor_Editor/editor/document/edits/MobEdits.h"
#include "Vexmoor_Editor/editor/document/edits/PowerupEdits.h"
#include "Vexmoor_Editor/editor/document/edits/ReferenceEdits.h"
#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/document/edits/TileEdits.h"
#include "Vexmoor_Editor/editor/document/edits/TriggerEdits.h"
