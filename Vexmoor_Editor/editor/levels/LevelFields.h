#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <string_view>

namespace vxm {

namespace ui {
class Form;
}

// The typed rows of the level inspector. A row keeps what is typed until Return or the loss of focus, and then
// commits it, which either edits the level as one undo step or throws the `Error` that the "Map Error" alert shows.
// Each row is about the level it was typed for: showing another level drops the typed text.

/// The level's PAR time, as minutes, seconds and milliseconds.
namespace PARTimeField {

inline constexpr std::string_view formatMessage = "Enter PAR time as MM:SS.mmm, with seconds from 00 through 59.";

/// What the row shows while it is not being typed in.
std::string text(const MapLevel& level);
/// Writes nothing for the stored value's own text. A refused text gives way to the stored one.
void commit(Workspace& workspace, const Uuid& levelID, std::string_view typed);
/// For the inspector's current level.
void addRow(ui::Form& form, Workspace& workspace);

}  // namespace PARTimeField

/// The number of survivors that the level's briefing reports.
namespace SurvivorCountField {

inline constexpr std::string_view formatMessage = "Survivor count must be a representable integer.";

std::string text(const MapLevel& level);
/// A sign and decimal digits only; the value is left to the campaign's rules. A refused text stays, to be mended.
void commit(Workspace& workspace, const Uuid& levelID, std::string_view typed);
void addRow(ui::Form& form, Workspace& workspace);

}  // namespace SurvivorCountField

}  // namespace vxm
