#pragma once

#include "Platform/base/PreferenceStore.h"

#include <filesystem>
#include <functional>
#include <span>

/// The Developer menu, which empties the save slots of the stand-alone game.
namespace vxm::DeveloperCommands {

/// Asks, deletes the slots from the game's settings and from the editor's, and reports the outcome.
void confirmDeleteCampaignSaves(PreferenceStore& editorSettings);

/// Removes the four slots from each store in turn. False, with nothing touched, while the game is running.
/// Throws `Error` at the first store that cannot be written.
bool deleteCampaignSaves(std::span<PreferenceStore* const> stores, const std::function<bool()>& isGameRunning);

std::filesystem::path gameSettingsFile();
/// The game holds a lock on this file for as long as it runs.
std::filesystem::path gameLockFile();
bool isGameRunning();

}  // namespace vxm::DeveloperCommands
