#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"

#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"

namespace vxm {
namespace {

bool sameLevelMusic(const VXMMap& before, const VXMMap& now)
{
    if (before.levels.isSameObject(now.levels))
        return true;
    if (before.levels.size() != now.levels.size())
        return false;
    for (std::size_t index = 0; index < now.levels.size(); ++index) {
        const MapLevel& a = before.levels[index];
        const MapLevel& b = now.levels[index];
        if (a.idleMusicPath != b.idleMusicPath || a.fightMusicPath != b.fightMusicPath)
            return false;
    }
    return true;
}

}  // namespace

CompatibleFiles<WADImagePath> managerMessageBoxCandidates()
{
    return CompatibleFiles<WADImagePath>(
        [](const VexmoorMapDocument& document) { return managerMessageBoxImagePaths(document); });
}

CompatibleFiles<WADFontPath> terminalFontCandidates()
{
    // The fonts must draw every briefing and message, which only the levels hold.
    return CompatibleFiles<WADFontPath>(
        [](const VexmoorMapDocument& document) { return terminalFontPaths(document); },
        [](const VXMMap& before, const VXMMap& now) { return before.levels.isSameObject(now.levels); });
}

CompatibleFiles<WADMusicPath> gameMusicCandidates(GameMusicRole role)
{
    return CompatibleFiles<WADMusicPath>(
        [role](const VexmoorMapDocument& document) { return compatibleGameMusicPaths(document, role); },
        [](const VXMMap& before, const VXMMap& now) {
            return before.gameAudio.menu.asset == now.gameAudio.menu.asset &&
                   before.gameAudio.drone.asset == now.gameAudio.drone.asset && sameLevelMusic(before, now);
        });
}

CompatibleFiles<WADMusicPath> levelMusicCandidates()
{
    return CompatibleFiles<WADMusicPath>(
        [](const VexmoorMapDocument& document) {
            return WADRuntimeAssetValidator::compatibleLevelMusicPaths(document.wad());
        },
        [](const VXMMap& before, const VXMMap& now) {
            return before.gameAudio.drone.asset == now.gameAudio.drone.asset;
        });
}

CompatibleFiles<WADSoundEffectPath> soundEffectCandidates()
{
    // The first definition's file, in ascending order, is what the others must match.
    return CompatibleFiles<WADSoundEffectPath>(
        [](const VexmoorMapDocument& document) {
            return WADRuntimeAssetValidator::compatibleSoundEffectPaths(document.wad());
        },
        [](const VXMMap& before, const VXMMap& now) {
            return before.soundEffects.isSameObject(now.soundEffects) || before.soundEffects == now.soundEffects;
        });
}

}  // namespace vxm
