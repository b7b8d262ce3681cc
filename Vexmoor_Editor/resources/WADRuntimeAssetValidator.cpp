#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"

#include "Vexmoor_Editor/resources/CampaignAudioReader.h"
#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"

#include <algorithm>

namespace vxm::WADRuntimeAssetValidator {
namespace {

/// The idle and the fight track, as far as they are assigned.
std::vector<WADMusicPath> assignedMusic(const MapLevel& level)
{
    std::vector<WADMusicPath> paths;
    for (const auto& path : {level.idleMusicPath, level.fightMusicPath}) {
        if (path)
            paths.push_back(*path);
    }
    return paths;
}

void validateImages(const VXMWAD& wad, const PackagePaths& changedPaths)
{
    const GameplayConfiguration& gameplay = wad.campaign().gameplay;
    const auto& required = PreparedGameplayAssets::requiredImagePaths();
    const auto isChanged = [&](const WADImagePath& path) { return changedPaths.contains(path.rawValue()); };
    const auto isPresent = [&](const WADImagePath& path) { return wad.containsFile(path.rawValue()); };
    if (!isChanged(gameplay.managerMessageBoxImagePath) && std::ranges::none_of(required, isChanged))
        return;
    if (std::ranges::all_of(required, isPresent))
        PreparedGameplayAssets(
            PreparedGameplayAssets::loadRequiredImageData({gameplay.managerMessageBoxImagePath}, wad), gameplay);
}

void validateAudio(const VXMWAD& wad, const PackagePaths& changedPaths)
{
    const VXMMap& campaign = wad.campaign();
    const std::set<Identifier> referenced = campaign.referencedAudioPaths();
    const auto isChanged = [&](Identifier path) { return changedPaths.contains(path.str()); };
    const auto isPresent = [&](Identifier path) { return wad.containsFile(path.str()); };
    const GameMusicConfiguration& droneSlot = campaign.gameAudio.drone;
    if (std::ranges::none_of(referenced, isChanged) || !droneSlot.asset || !std::ranges::all_of(referenced, isPresent))
        return;

    CampaignAudioReader reader(wad);
    reader.validateSoundEffectLibrary();
    const PreparedWADMusicTrack drone = reader.openMusic(*droneSlot.asset, droneSlot.mixLevel.gain());
    reader.openMenuMusic(drone);
    for (const MapLevel& level : campaign.levels) {
        // As for play, both of a level's tracks must open before either is compared.
        std::vector<PreparedWADMusicTrack> tracks;
        for (const WADMusicPath& path : assignedMusic(level))
            tracks.push_back(reader.openMusic(path, PreparedGameplayMusic::mixLevel));
        for (const PreparedWADMusicTrack& track : tracks)
            track.checkMatches(drone);
    }
    reader.decodeSoundEffects();
}

/// Nothing unless the file opens and holds frames.
template <class Path>
std::optional<AudioInfo> openAudioFile(const VXMWAD& wad, const Path& path)
{
    try {
        return CampaignAudioReader(wad).inspect(path.rawValue());
    } catch (const Error&) {
        return std::nullopt;
    }
}

template <class Path>
std::vector<Path> candidates(const VXMWAD& wad)
{
    std::vector<Path> paths;
    for (const auto& [file, bytes] : wad.assetFiles()) {
        if (const auto path = Path::fromRawValue(file))
            paths.push_back(*path);
    }
    return paths;
}

/// The music files that open and match every reference; none when a reference does not open.
std::vector<WADMusicPath> musicMatching(const VXMWAD& wad, const std::set<WADMusicPath>& references)
{
    std::vector<std::optional<AudioInfo>> wanted;
    for (const WADMusicPath& reference : references)
        wanted.push_back(openAudioFile(wad, reference));

    std::vector<WADMusicPath> paths = candidates<WADMusicPath>(wad);
    std::erase_if(paths, [&](const WADMusicPath& path) {
        const std::optional<AudioInfo> info = openAudioFile(wad, path);
        return !info || std::ranges::count(wanted, info) != std::ssize(wanted);
    });
    return paths;
}

}  // namespace

void validateRuntimeAssets(const VXMWAD& wad, const PackagePaths& changedAssetPaths)
{
    if (changedAssetPaths.empty())
        return;
    validateImages(wad, changedAssetPaths);
    validateAudio(wad, changedAssetPaths);
}

std::vector<WADMusicPath> compatibleGameMusicPaths(const VXMWAD& wad, GameMusicRole role)
{
    const VXMMap& campaign = wad.campaign();
    std::set<WADMusicPath> references;
    if (const auto& other = (role == GameMusicRole::menu ? campaign.gameAudio.drone : campaign.gameAudio.menu).asset)
        references.insert(*other);
    if (role == GameMusicRole::drone) {
        for (const MapLevel& level : campaign.levels)
            std::ranges::copy(assignedMusic(level), std::inserter(references, references.end()));
    }
    return musicMatching(wad, references);
}

std::vector<WADMusicPath> compatibleLevelMusicPaths(const VXMWAD& wad)
{
    const std::optional<WADMusicPath>& drone = wad.campaign().gameAudio.drone.asset;
    if (!drone || !openAudioFile(wad, *drone))
        return candidates<WADMusicPath>(wad);
    return musicMatching(wad, {*drone});
}

std::vector<WADSoundEffectPath> compatibleSoundEffectPaths(const VXMWAD& wad)
{
    const std::set<WADSoundEffectPath> assets = CampaignAudioReader(wad).soundEffectPaths();
    const std::optional<AudioInfo> reference = assets.empty() ? std::nullopt : openAudioFile(wad, *assets.begin());

    std::vector<WADSoundEffectPath> paths = candidates<WADSoundEffectPath>(wad);
    std::erase_if(paths, [&](const WADSoundEffectPath& path) {
        const std::optional<AudioInfo> info = openAudioFile(wad, path);
        return !info || (reference && info->format != reference->format);
    });
    return paths;
}

}  // namespace vxm::WADRuntimeAssetValidator
