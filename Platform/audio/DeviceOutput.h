#pragma once

#include "Platform/audio/AudioOutput.h"

#include <cstdint>
#include <thread>

namespace vxm {

/// The machine's default sound device. Without one, the mixer is rendered at the same pace and nothing is heard.
class DeviceOutput final : public AudioOutput {
public:
    /// Main thread only, where the other users of SDL start theirs too. No device is opened yet.
    DeviceOutput();
    ~DeviceOutput() override;

    void start(Mixer& mixer) override;
    void stop() override;
    bool hasChanged() const override;

private:
    bool isAvailable_;
    std::uint32_t device_ = 0;
    std::jthread silentClock_;
    int deviceCountAtStart_ = 0;
};

}  // namespace vxm
