#pragma once

#include "Vexmoor_Editor/editor/document/SoundEffectAssignmentTarget.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

namespace vxm {

// The files that the game would accept in a role, in ascending order. Ask when a picker opens, not on every repaint.

/// The fonts that can draw every text of the campaign.
std::vector<WADFontPath> terminalFontPaths(const VexmoorMapDocument& document);

std::vector<WADImagePath> managerMessageBoxImagePaths(const VexmoorMapDocument& document);
std::vector<WADMusicPath> compatibleGameMusicPaths(const VexmoorMapDocument& document, GameMusicRole role);

}  // namespace vxm

namespace vxm::edits {

/// The font must be in the package, and able to draw every text of the campaign.
void setTerminalFont(VexmoorMapDocument& document, const WADFontPath& path);

void setMusicAsset(VexmoorMapDocument& document, const std::optional<WADMusicPath>& asset, GameMusicRole role);
void setMusicMixLevel(VexmoorMapDocument& document, AudioMixLevel mixLevel, GameMusicRole role);

/// Replaces the tank's sounds too.
void setKestrixConfiguration(VexmoorMapDocument& document, const KestrixConfiguration& configuration);

/// Checks the message box's image when it is another one.
void setGameplayConfiguration(VexmoorMapDocument& document, const GameplayConfiguration& configuration);

/// Appends a definition, and returns its ID.
Identifier addSoundEffect(VexmoorMapDocument& document, std::string_view displayName, const WADSoundEffectPath& asset,
                          AudioMixLevel mixLevel);
void replaceSoundEffect(VexmoorMapDocument& document, Identifier id, std::string_view displayName,
                        const WADSoundEffectPath& asset, AudioMixLevel mixLevel);

/// Refused while any slot holds it. Its file stays in the package.
void removeSoundEffect(VexmoorMapDocument& document, Identifier id);

// No sound-effect ID clears the slot.
void setInterfaceSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID,
                       GameInterfaceSoundRole role);
void setKestrixSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID, KestrixSoundRole role);
void setMobSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID, MobSoundRole role,
                 Identifier mobID);
void setPowerupPickupSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID, Identifier powerupID);

/// Whichever of the four the target calls for.
void assignSoundEffect(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID,
                       const SoundEffectAssignmentTarget& target);

}  // namespace vxm::edits
