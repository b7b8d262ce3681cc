#include "Platform/audio/Mixer.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

namespace vxm {
namespace {

constexpr int channels = mixFormat.channelCount;

}

Mixer::Mixer() : playhead_(std::make_shared<Playhead>())
{
    live_.playhead = playhead_.get();
}

Mixer::Bus Mixer::addBus(Bus parent, float gain)
{
    require(busCount_ < maximumBusCount, "The mixer has no bus left");
    mailbox_.send([this, parent, gain] {
        LiveBus& bus = live_.buses[live_.busCount++];
        bus.parent = parent;
        bus.gain.set(gain);
    });
    return Bus{busCount_++};
}

void Mixer::setGain(Bus bus, float gain)
{
    mailbox_.send([this, bus, gain] { live(bus).gain.set(gain); });
}

void Mixer::rampGain(Bus bus, Frames start, Frames length, std::optional<float> from, float to)
{
    mailbox_.send([=, this] { live(bus).gain.schedule(now(), start, length, from, to); });
}

void Mixer::setStream(Bus bus, AudioStream stream, Frames position)
{
    const auto ring = std::make_shared<StreamRing>(std::move(stream), position);
    replaceStream(bus, ring);
    ring->refill(playhead());
}

void Mixer::removeStream(Bus bus)
{
    replaceStream(bus, nullptr);
}

void Mixer::replaceStream(Bus bus, std::shared_ptr<StreamRing> stream)
{
    // The letter keeps the old stream alive for as long as it can be heard.
    const StreamRing* ring = stream.get();
    auto old = std::exchange(streams_[std::to_underlying(bus)], std::move(stream));
    mailbox_.send([this, bus, ring, old = std::move(old)] { live(bus).stream = ring; });
}

bool Mixer::isStreamOver(Bus bus) const
{
    const auto& stream = streams_[std::to_underlying(bus)];
    return !stream || stream->isOver(playhead());
}

void Mixer::startStreams(Frames start)
{
    mailbox_.send([this, start] { live_.streamStart = start; });
}

void Mixer::pauseStreams()
{
    mailbox_.send([this] { live_.streamStart.reset(); });
}

void Mixer::resetStreams()
{
    pauseStreams();
    for (std::size_t index = 0; index < busCount_; ++index)
        removeStream(Bus{index});

    // A new playhead reads 0 at once, although the old one may still move for a block.
    auto old = std::exchange(playhead_, std::make_shared<Playhead>());
    mailbox_.send([this, playhead = playhead_.get(), old = std::move(old)] { live_.playhead = playhead; });
}

void Mixer::refill()
{
    mailbox_.collect();
    for (const auto& stream : streams_) {
        if (stream)
            stream->refill(playhead());
    }
}

void Mixer::playClip(Bus bus, std::shared_ptr<const AudioBuffer> sound, float gain)
{
    require(sound->format == mixFormat, "A clip must be in the mixer's format");
    Clip* clip = findFirst(clips_, [](const Clip& voice) { return !voice.isBusy.load(std::memory_order_acquire); });
    if (!clip)
        clip = &clips_.emplace_back();
    clip->sound = std::move(sound);
    clip->bus = bus;
    clip->gain = gain;
    clip->position = 0;
    clip->isBusy.store(true, std::memory_order_relaxed);
    mailbox_.send([this, clip] { clip->next = std::exchange(live_.clips, clip); });
}

void Mixer::stopClips()
{
    mailbox_.send([this] {
        while (live_.clips)
            release(live_.clips);
    });
}

void Mixer::render(std::span<float> output)
{
    mailbox_.deliver();
    std::ranges::fill(output, 0.0F);
    const Frames frameCount = std::ssize(output) / channels;
    for (Frames done = 0; done < frameCount; done += blockLength) {
        const Frames length = std::min(blockLength, frameCount - done);
        const std::span block = output.subspan(done * channels, length * channels);
        computeGains(length);
        addStreams(block, length);
        addClips(block, length);
        now_.store(now() + length, std::memory_order_relaxed);
    }
    for (float& sample : output)
        sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
}

void Mixer::computeGains(Frames length)
{
    const Frames first = now();
    // A bus always comes after its parent.
    for (std::size_t index = 0; index < live_.busCount; ++index) {
        LiveBus& bus = live_.buses[index];
        const LiveBus* parent = Bus{index} == Bus::main ? nullptr : &live(bus.parent);
        for (Frames frame = 0; frame < length; ++frame)
            bus.gains[frame] = bus.gain.at(first + frame) * (parent ? parent->gains[frame] : 1);
    }
}

void Mixer::addStreams(std::span<float> block, Frames length)
{
    if (!live_.streamStart)
        return;
    const Frames wait = std::clamp<Frames>(*live_.streamStart - now(), 0, length);
    const Frames position = live_.playhead->position.load(std::memory_order_relaxed);
    for (const LiveBus& bus : std::span(live_.buses).first(live_.busCount)) {
        if (bus.stream)
            bus.stream->addTo(block.subspan(wait * channels), std::span(bus.gains).subspan(wait, length - wait),
                              position);
    }
    live_.playhead->position.store(position + length - wait, std::memory_order_release);
}

void Mixer::addClips(std::span<float> block, Frames length)
{
    for (Clip** link = &live_.clips; *link;) {
        Clip& clip = **link;
        const auto& gains = live(clip.bus).gains;
        const auto samples = std::span(clip.sound->samples).subspan(clip.position * channels);
        const Frames count = std::min(length, std::ssize(samples) / channels);
        for (Frames index = 0; index < count * channels; ++index)
            block[index] += samples[index] * clip.gain * gains[index / channels];
        clip.position += count;
        if (clip.position == clip.sound->frameCount())
            release(*link);
        else
            link = &clip.next;
    }
}

void Mixer::release(Clip*& link)
{
    Clip* const clip = std::exchange(link, link->next);
    clip->isBusy.store(false, std::memory_order_release);
}

}  // namespace vxm
