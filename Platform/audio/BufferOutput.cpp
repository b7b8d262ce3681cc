#include "Platform/audio/BufferOutput.h"

#include "Platform/audio/Mixer.h"

namespace vxm {

std::vector<float> BufferOutput::render(Frames frameCount)
{
    std::vector<float> samples(frameCount * mixFormat.channelCount);
    if (mixer_)
        mixer_->render(samples);
    return samples;
}

}  // namespace vxm
