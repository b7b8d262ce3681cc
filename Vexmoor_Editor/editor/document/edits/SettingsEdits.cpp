#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"
#include "Vexmoor_Editor/editor/document/TerminalFontChecks.h"
#include "Vexmoor_Editor/editor/document/assets/PngChecks.h"
#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"
#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"

namespace vxm {
namespace {

bool coversCampaign(const VXMWAD& wad, const WADFontPath& font)
{
    try {
        validateCampaignCoverage(wad, font);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

std::vector<WADFontPath> terminalFontPaths(const VexmoorMapDocument& document)
{
    std::vector<WADFontPath> fonts;
    for (const auto& [path, data] : document.wad().assetFiles()) {
        if (const auto font = WADFontPath::fromRawValue(path); font && coversCampaign(document.wad(), *font))
            fonts.push_back(*font);
    }
    return fonts;
}

std::vector<WADImagePath> managerMessageBoxImagePaths(const VexmoorMapDocument& document)
{
    std::vector<WADImagePath> images = document.wad().imagePaths();
    std::erase_if(images, [&](const WADImagePath& path) {
        return document.imageDimensions(path) != GameplayConfiguration::managerMessageBoxImageDimensions ||
               !isDecodablePng(*document.wad().imageData(path));
    });
    return images;
}

std::vector<WADMusicPath> compatibleGameMusicPaths(const VexmoorMapDocument& document, GameMusicRole role)
{
    return WADRuntimeAssetValidator::compatibleGameMusicPaths(document.wad(), role);
}

}  // namespace vxm

namespace vxm::edits {

void setTerminalFont(VexmoorMapDocument& document, const WADFontPath& path)
{
    VXMMap map = document.campaign();
    const WADFontPath previous = std::exchange(map.terminalFont, path);
    document.commitCampaign(map, {previous.rawValue(), path.rawValue()});
}

void setMusicAsset(VexmoorMapDocument& document, const std::optional<WADMusicPath>& asset, GameMusicRole role)
{
    VXMMap map = document.campaign();
    PackagePaths changedPaths;
    for (const auto& path : {std::exchange(map.gameAudio[role].asset, asset), asset}) {
        if (path)
            changedPaths.insert(path->rawValue());
    }
    document.commitCampaign(map, changedPaths);
}

void setMusicMixLevel(VexmoorMapDocument& document, AudioMixLevel mixLevel, GameMusicRole role)
{
    document.editCampaign([&](VXMMap& map) { map.gameAudio[role].mixLevel = mixLevel; });
}

void setKestrixConfiguration(VexmoorMapDocument& document, const KestrixConfiguration& configuration)
{
    document.editCampaign([&](VXMMap& map) { map.kestrix = configuration; });
}

void setGameplayConfiguration(VexmoorMapDocument& document, const GameplayConfiguration& configuration)
{
    const WADImagePath& box = configuration.managerMessageBoxImagePath;
    if (box != document.campaign().gameplay.managerMessageBoxImagePath)
        EditorDiagnosticsEvaluator::validateManagerMessageBoxImage(box, document.wad());
    document.editCampaign([&](VXMMap& map) { map.gameplay = configuration; });
}

Identifier addSoundEffect(VexmoorMapDocument& document, std::string_view displayName, const WADSoundEffectPath& asset,
                          AudioMixLevel mixLevel)
{
    VXMMap map = document.campaign();
    Identifier id = newDefinitionID();
    while (map.soundEffect(id))
        id = newDefinitionID();
    map.soundEffects.edit().push_back({id, text::trimmed(displayName), asset, mixLevel});
    document.commitCampaign(map, {asset.rawValue()});
    return id;
}

void replaceSoundEffect(VexmoorMapDocument& document, Identifier id, std::string_view displayName,
                        const WADSoundEffectPath& asset, AudioMixLevel mixLevel)
{
    VXMMap map = document.campaign();
    const MapSoundEffect previous =
        std::exchange(soundEffectList.edit(map, id), {id, text::trimmed(displayName), asset, mixLevel});
    PackagePaths changedPaths;
    if (previous.asset != asset)
        changedPaths = {previous.asset.rawValue(), asset.rawValue()};
    document.commitCampaign(map, changedPaths);
}

void removeSoundEffect(VexmoorMapDocument& document, Identifier id)
{
    soundEffectList.remove(document, id, [](const VXMMap& map, const MapSoundEffect& effect) {
        if (const std::size_t useCount = soundEffectAssignmentTargets(map, effect.id).size(); useCount > 0)
            throw MapDocumentError::soundEffectInUse(effect.displayName, useCount);
    });
}

void setInterfaceSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID,
                       GameInterfaceSoundRole role)
{
    document.editCampaign([&](VXMMap& map) { map.gameAudio[role] = soundEffectID; });
}

void setKestrixSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID, KestrixSoundRole role)
{
    document.editCampaign([&](VXMMap& map) { map.kestrix.soundEffects[role] = soundEffectID; });
}

void setMobSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID, MobSoundRole role,
                 Identifier mobID)
{
    document.editCampaign([&](VXMMap& map) { mobList.edit(map, mobID).soundEffects[role] = soundEffectID; });
}

void setPowerupPickupSound(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID, Identifier powerupID)
{
    document.editCampaign([&](VXMMap& map) { powerupList.edit(map, powerupID).pickupSoundEffectID = soundEffectID; });
}

void assignSoundEffect(VexmoorMapDocument& document, std::optional<Identifier> soundEffectID,
                       const SoundEffectAssignmentTarget& target)
{
    using Target = SoundEffectAssignmentTarget;
    std::visit(Overloaded{
                   [&](GameInterfaceSoundRole role) { setInterfaceSound(document, soundEffectID, role); },
                   [&](KestrixSoundRole role) { setKestrixSound(document, soundEffectID, role); },
                   [&](const Target::Mob& mob) { setMobSound(document, soundEffectID, mob.role, mob.mobID); },
                   [&](const Target::Powerup& slot) { setPowerupPickupSound(document, soundEffectID, slot.powerupID); },
               },
               target.slot);
}

}  // namespace vxm::edits
