#include "Vexmoor_Editor/presentation/sound/MixerGainRamper.h"

#include "Platform/base/Fatal.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace vxm {
namespace {

/// As short as it reads back, and always with a decimal point, such as "0.0" or "2.5".
std::string secondsText(double seconds)
{
    std::string text = fmt::format("{}", seconds);
    if (std::isfinite(seconds) && text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

Frames delayFrames(double delay)
{
    const double frames = delay * mixFormat.sampleRate;
    // 2 to the 63rd is the most, and it still rounds to a frame that overflows the timeline below.
    if (!std::isfinite(frames) || frames < 0 || frames > 0x1p63)
        fatal(fmt::format("Soundtrack gain ramp has an invalid delay of {} seconds", secondsText(delay)));
    return frames >= 0x1p63 ? std::numeric_limits<Frames>::max() : std::llround(frames);
}

}  // namespace

void MixerGainRamper::scheduleRamp(float end, std::optional<float> start, double duration, double delay)
{
    // Before the first buffer the clock reads 0, and the ramp counts from there.
    Frames first = 0;
    if (__builtin_add_overflow(mixer_.now(), delayFrames(delay), &first))
        fatal("Soundtrack gain ramp start time overflowed the mixer sample timeline");
    scheduleRamp(end, start, duration, first);
}

void MixerGainRamper::scheduleRamp(float end, std::optional<float> start, double duration, Frames first)
{
    const double frames = duration * mixFormat.sampleRate;
    if (!std::isfinite(frames) || frames <= 0 || frames > std::numeric_limits<std::uint32_t>::max())
        fatal(fmt::format("Soundtrack gain ramp has an invalid duration of {} seconds", secondsText(duration)));
    // A ramp shorter than half a frame still takes one, so that it reaches its end.
    mixer_.rampGain(bus_, first, std::max<Frames>(std::llround(frames), 1), start, end);
}

void MixerGainRamper::setGainImmediately(float gain)
{
    mixer_.setGain(bus_, gain);
}

}  // namespace vxm
