#pragma once

#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <string_view>

/// The typed fields of the level inspector. The field keeps what is typed until Return or the loss of focus, and then
/// hands it to one of these, which either edits the level as one undo step or throws the `Error` that the inspector's
/// "Map Error" alert shows.
namespace vxm::levelFields {

inline constexpr std::string_view parTimeFormatMessage =
    "Enter PAR time as MM:SS.mmm, with seconds from 00 through 59.";
inline constexpr std::string_view survivorCountFormatMessage = "Survivor count must be a representable integer.";

/// The text of a stored value, which the field shows while it is not being typed in.
std::string parTimeText(const MapLevel& level);
std::string survivorCountText(const MapLevel& level);

/// Writes nothing for the stored value's own text. The level must still exist.
void commitParTime(Workspace& workspace, const Uuid& levelID, std::string_view text);
/// A sign and decimal digits only; the value is left to the campaign's rules.
void commitSurvivorCount(Workspace& workspace, const Uuid& levelID, std::string_view text);

}  // namespace vxm::levelFields
