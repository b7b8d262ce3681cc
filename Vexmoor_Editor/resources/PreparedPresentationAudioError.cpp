#include "Vexmoor_Editor/resources/PreparedPresentationAudioError.h"

#include <fmt/format.h>

namespace vxm {

using AudioError = PreparedPresentationAudioError;

std::string describeFormat(AudioFormat format)
{
    // Every file decodes to the same kind of sample, so only the rate and the channels ever differ.
    return fmt::format("{}.0 Hz, {} channels, PCM 1, non-interleaved", format.sampleRate, format.channelCount);
}

AudioError AudioError::openFailed(std::string_view path, std::string_view reason)
{
    return AudioError(fmt::format("Audio asset '{}' could not be opened: {}", path, reason));
}

AudioError AudioError::empty(std::string_view path)
{
    return AudioError(fmt::format("Audio asset '{}' contains no audio frames.", path));
}

AudioError AudioError::incompatibleMusicFormat(std::string_view path, std::string_view dronePath, AudioFormat format,
                                               AudioFormat droneFormat)
{
    return AudioError(fmt::format("Soundtrack asset '{}' has format {}; it must match Drone '{}' at {}.", path,
                                  describeFormat(format), dronePath, describeFormat(droneFormat)));
}

AudioError AudioError::mismatchedMusicFrameLength(std::string_view path, std::string_view dronePath, Int frames,
                                                  Int droneFrames)
{
    return AudioError(fmt::format("Soundtrack asset '{}' has {} frames; it must match Drone '{}' at {} frames.", path,
                                  frames, dronePath, droneFrames));
}

AudioError AudioError::tooLongToDecode(std::string_view path, Int frames)
{
    return AudioError(
        fmt::format("Sound-effect asset '{}' has {} frames and is too long to prepare for playback.", path, frames));
}

AudioError AudioError::decodeBufferAllocationFailed(std::string_view path, Int frames)
{
    return AudioError(
        fmt::format("Sound-effect asset '{}' could not allocate a playback buffer for {} frames.", path, frames));
}

AudioError AudioError::decodeFailed(std::string_view path, std::string_view reason)
{
    return AudioError(fmt::format("Sound-effect asset '{}' could not be decoded: {}", path, reason));
}

AudioError AudioError::incompatibleSoundEffectFormat(std::string_view path, std::string_view referencePath,
                                                     AudioFormat format, AudioFormat referenceFormat)
{
    return AudioError(fmt::format("Sound-effect asset '{}' decodes to {}; it must match '{}' at {}.", path,
                                  describeFormat(format), referencePath, describeFormat(referenceFormat)));
}

AudioError AudioError::soundEffectLibraryTooLarge(std::uint64_t bytes, std::uint64_t maximum)
{
    return AudioError(
        fmt::format("Sound-effect assets require {} decoded PCM bytes; the maximum is {} bytes.", bytes, maximum));
}

}  // namespace vxm
