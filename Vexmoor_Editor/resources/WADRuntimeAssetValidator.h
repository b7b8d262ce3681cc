#pragma once

#include "VXMMapCore/package/VXMWAD.h"

#include <vector>

/// The game's verdict on a package that is still being edited. Nothing here touches the disk, results are remembered by
/// blob, and any thread may ask.
namespace vxm::WADRuntimeAssetValidator {

/// Prepares the runtime images or the audio, whichever the changed paths concern, and throws the `Error` that the game
/// would. Missing files and sounds not yet assigned are passed over: they only block play.
void validateRuntimeAssets(const VXMWAD& wad, const PackagePaths& changedAssetPaths);

// The files that a picker may offer, in ascending order.

std::vector<WADMusicPath> compatibleGameMusicPaths(const VXMWAD& wad, GameMusicRole role);
std::vector<WADMusicPath> compatibleLevelMusicPaths(const VXMWAD& wad);
std::vector<WADSoundEffectPath> compatibleSoundEffectPaths(const VXMWAD& wad);

}  // namespace vxm::WADRuntimeAssetValidator
