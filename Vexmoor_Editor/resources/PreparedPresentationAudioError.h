#pragma once

#include "Platform/base/Error.h"
#include "Platform/base/Numbers.h"
#include "Platform/media/AudioBuffer.h"

#include <string_view>

namespace vxm {

/// A format as messages name it, such as "44100.0 Hz, 2 channels, PCM 1, non-interleaved".
std::string describeFormat(AudioFormat format);

/// An audio file that the game cannot play, or that does not fit the campaign's other audio.
class PreparedPresentationAudioError : public Error {
public:
    static PreparedPresentationAudioError openFailed(std::string_view path, std::string_view reason);
    static PreparedPresentationAudioError empty(std::string_view path);
    static PreparedPresentationAudioError incompatibleMusicFormat(std::string_view path, std::string_view dronePath,
                                                                  AudioFormat format, AudioFormat droneFormat);
    static PreparedPresentationAudioError mismatchedMusicFrameLength(std::string_view path, std::string_view dronePath,
                                                                     Int frames, Int droneFrames);
    static PreparedPresentationAudioError tooLongToDecode(std::string_view path, Int frames);
    static PreparedPresentationAudioError decodeBufferAllocationFailed(std::string_view path, Int frames);
    static PreparedPresentationAudioError decodeFailed(std::string_view path, std::string_view reason);
    static PreparedPresentationAudioError incompatibleSoundEffectFormat(std::string_view path,
                                                                        std::string_view referencePath,
                                                                        AudioFormat format,
                                                                        AudioFormat referenceFormat);
    static PreparedPresentationAudioError soundEffectLibraryTooLarge(std::uint64_t bytes, std::uint64_t maximum);

private:
    using Error::Error;
};

}  // namespace vxm
