#include "Vexmoor_Editor/resources/CampaignAudioReader.h"

#include "Platform/base/IdentityCache.h"
#include "Platform/media/M4a.h"

namespace vxm {
namespace {

using AudioError = PreparedPresentationAudioError;

/// An entry keeps its file's bytes alive, so those are its cost.
constexpr std::size_t rememberedFileBytes = 512 << 20;
/// Room for the largest library and its files, so that checking one never evicts a part of it.
constexpr std::size_t rememberedSoundBytes = 2 * PreparedPresentationAudio::maximumSoundEffectBytes;

constexpr Int maximumSoundEffectFrames = std::numeric_limits<std::uint32_t>::max();

}  // namespace

AudioInfo CampaignAudioReader::inspect(const std::string& path)
{
    static IdentityCache<Bytes, std::expected<AudioInfo, AudioFailure>> inspections(rememberedFileBytes);
    const Bytes file = read(path);
    const auto info = inspections.get(
        file, [&] { return inspectM4a(file); }, file.size());
    if (!info)
        throw AudioError::openFailed(path, info.error().reason);
    if (info->frameCount < 1)
        throw AudioError::empty(path);
    return *info;
}

PreparedWADMusicTrack CampaignAudioReader::openMusic(const WADMusicPath& path, float mixLevel)
{
    return {path.rawValue(), read(path.rawValue()), inspect(path.rawValue()), mixLevel};
}

std::optional<PreparedWADMusicTrack> CampaignAudioReader::openMenuMusic(const PreparedWADMusicTrack& drone)
{
    const GameMusicConfiguration& menu = wad_.campaign().gameAudio.menu;
    if (!menu.asset)
        return std::nullopt;
    PreparedWADMusicTrack track = openMusic(*menu.asset, menu.mixLevel.gain());
    track.checkMatches(drone);
    return track;
}

std::set<WADSoundEffectPath> CampaignAudioReader::soundEffectPaths() const
{
    std::set<WADSoundEffectPath> paths;
    for (const MapSoundEffect& effect : wad_.campaign().soundEffects)
        paths.insert(effect.asset);
    return paths;
}

void CampaignAudioReader::validateSoundEffectLibrary()
{
    const std::set<WADSoundEffectPath> assets = soundEffectPaths();
    std::optional<AudioFormat> reference;
    std::uint64_t totalBytes = 0;
    for (const WADSoundEffectPath& asset : assets) {
        const std::string& path = asset.rawValue();
        const auto [format, frameCount] = inspect(path);
        if (frameCount > maximumSoundEffectFrames)
            throw AudioError::tooLongToDecode(path, frameCount);
        if (reference && format != *reference)
            throw AudioError::incompatibleSoundEffectFormat(path, assets.begin()->rawValue(), format, *reference);
        reference = format;

        totalBytes += frameCount * format.channelCount * sizeof(float);
        if (totalBytes > PreparedPresentationAudio::maximumSoundEffectBytes)
            throw AudioError::soundEffectLibraryTooLarge(totalBytes,
                                                         PreparedPresentationAudio::maximumSoundEffectBytes);
    }
}

std::map<WADSoundEffectPath, std::shared_ptr<const AudioBuffer>> CampaignAudioReader::decodeSoundEffects()
{
    std::map<WADSoundEffectPath, std::shared_ptr<const AudioBuffer>> buffers;
    for (const WADSoundEffectPath& asset : soundEffectPaths())
        buffers.emplace(asset, decode(asset.rawValue()));
    return buffers;
}

Bytes CampaignAudioReader::read(const std::string& path)
{
    if (store_ && !verifiedPaths_.contains(path)) {
        store_->verifiedResourceURL(path);
        verifiedPaths_.insert(path);
    }
    if (const auto bytes = wad_.fileData(path))
        return *bytes;
    throw WADResourceStoreError::missingResource(path, WADResourceStore::materializedPackageName);
}

std::shared_ptr<const AudioBuffer> CampaignAudioReader::decode(const std::string& path)
{
    static IdentityCache<Bytes, std::shared_ptr<const AudioBuffer>> buffers(rememberedSoundBytes);
    const Bytes file = read(path);
    if (const auto remembered = buffers.find(file))
        return *remembered;

    try {
        auto sound = decodeM4a(file);
        if (!sound)
            throw AudioError::decodeFailed(path, sound.error().reason);
        const auto buffer = std::make_shared<const AudioBuffer>(std::move(*sound));
        buffers.insert(file, buffer, file.size() + buffer->samples.size() * sizeof(float));
        return buffer;
    } catch (const std::bad_alloc&) {
        throw AudioError::decodeBufferAllocationFailed(path, inspect(path).frameCount);
    }
}

}  // namespace vxm
