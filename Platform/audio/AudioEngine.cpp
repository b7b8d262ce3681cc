#include "Platform/audio/AudioEngine.h"

namespace vxm {
namespace {

constexpr double refillInterval = 0.05;

}

AudioEngine::AudioEngine(AudioOutput& output, TaskQueue& queue, Task didRefill)
    : output_(output), queue_(queue), didRefill_(std::make_shared<Task>(std::move(didRefill)))
{
    output_.start(mixer_);
    scheduleRefill();
}

AudioEngine::~AudioEngine()
{
    output_.stop();
}

void AudioEngine::scheduleRefill()
{
    queue_.postAfter(refillInterval, [this, weak = std::weak_ptr(didRefill_)] {
        if (const auto didRefill = weak.lock()) {
            mixer_.refill();
            scheduleRefill();
            (*didRefill)();
        }
    });
}

}  // namespace vxm
