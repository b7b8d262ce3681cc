#pragma once

#include "Platform/audio/AudioOutput.h"
#include "Platform/audio/MixFormat.h"

#include <vector>

namespace vxm {

/// Renders a mixer only when asked, into memory: for sound made faster than it is heard, and for tests. Its users take
/// turns on one thread.
class BufferOutput final : public AudioOutput {
public:
    void start(Mixer& mixer) override
    {
        mixer_ = &mixer;
        hasChanged_ = false;
    }
    void stop() override { mixer_ = nullptr; }
    bool hasChanged() const override { return hasChanged_; }

    bool isStarted() const { return mixer_ != nullptr; }
    /// The next frames, interleaved in `mixFormat`; silence while it is not started.
    std::vector<float> render(Frames frameCount);
    /// Asks for a fresh start, as a device that went away would, until it is started again.
    void setChanged() { hasChanged_ = true; }

private:
    Mixer* mixer_ = nullptr;
    bool hasChanged_ = false;
};

}  // namespace vxm
