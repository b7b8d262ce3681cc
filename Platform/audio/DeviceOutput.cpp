#include "Platform/audio/DeviceOutput.h"

#include "Platform/audio/Mixer.h"
#include "Platform/base/Log.h"

#include <SDL.h>

#include <chrono>
#include <mutex>

namespace vxm {
namespace {

constexpr Log log("Audio");
constexpr Uint16 framesPerBuffer = 512;

/// SDL does not guard its table of open devices, and each output has a thread of its own.
std::mutex deviceTable;

void reportSilence()
{
    static std::once_flag once;
    std::call_once(once, [] { log.warning("Playing silently, because there is no sound device: {}", SDL_GetError()); });
}

bool startSoundSupport()
{
    // The signals are the application's, not the library's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        return true;
    reportSilence();
    return false;
}

bool hasSoundSupport()
{
    static const bool isStarted = startSoundSupport();
    return isStarted;
}

/// Zero when it cannot be opened.
SDL_AudioDeviceID openDefaultDevice(Mixer& mixer)
{
    SDL_AudioSpec wanted{};
    wanted.freq = mixFormat.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = mixFormat.channelCount;
    wanted.samples = framesPerBuffer;
    wanted.userdata = &mixer;
    wanted.callback = [](void* source, Uint8* buffer, int size) {
        static_cast<Mixer*>(source)->render({reinterpret_cast<float*>(buffer), size / sizeof(float)});
    };
    return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
}

void renderSilently(const std::stop_token& stop, Mixer& mixer)
{
    using std::chrono::steady_clock;
    constexpr std::chrono::nanoseconds period(std::nano::den * framesPerBuffer / mixFormat.sampleRate);
    std::array<float, framesPerBuffer * mixFormat.channelCount> buffer;
    for (auto next = steady_clock::now() + period; !stop.stop_requested(); next += period) {
        mixer.render(buffer);
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

DeviceOutput::DeviceOutput() : isAvailable_(hasSoundSupport()) {}

DeviceOutput::~DeviceOutput()
{
    stop();
}

void DeviceOutput::start(Mixer& mixer)
{
    stop();
    const std::scoped_lock lock(deviceTable);
    if (isAvailable_) {
        deviceCountAtStart_ = SDL_GetNumAudioDevices(SDL_FALSE);
        device_ = openDefaultDevice(mixer);
    }
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    } else {
        reportSilence();
        silentClock_ = std::jthread(renderSilently, std::ref(mixer));
    }
}

void DeviceOutput::stop()
{
    silentClock_ = {};
    if (device_ != 0) {
        const std::scoped_lock lock(deviceTable);
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    }
}

bool DeviceOutput::hasChanged() const
{
    const std::scoped_lock lock(deviceTable);
    if (device_ != 0)
        return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
    return isAvailable_ && SDL_GetNumAudioDevices(SDL_FALSE) != deviceCountAtStart_;
}

}  // namespace vxm
