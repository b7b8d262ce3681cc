#pragma once

#include "Platform/audio/AudioOutput.h"
#include "Platform/audio/Mixer.h"

namespace vxm {

/// A mixer that plays through an output and is kept supplied for as long as it lives. It is made, used and destroyed
/// on its queue.
class AudioEngine {
public:
    /// `didRefill` runs on the queue many times a second, and may destroy the engine.
    AudioEngine(AudioOutput& output, TaskQueue& queue, Task didRefill);
    ~AudioEngine();

    Mixer& mixer() { return mixer_; }

private:
    void scheduleRefill();

    AudioOutput& output_;
    TaskQueue& queue_;
    /// A scheduled refill holds it weakly, and so knows whether the engine is still there.
    std::shared_ptr<Task> didRefill_;
    Mixer mixer_;
};

}  // namespace vxm
