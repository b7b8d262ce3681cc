#include "Platform/audio/AudioEngine.h"
#include "Platform/audio/BufferOutput.h"
#include "Platform/audio/Mixer.h"
#include "Platform/media/M4a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vxm {
namespace {

constexpr int channels = mixFormat.channelCount;

/// A sound of one value in every sample, so that the output shows the gains frame by frame.
std::shared_ptr<const AudioBuffer> constant(float value, Frames frameCount)
{
    return std::make_shared<const AudioBuffer>(
        AudioBuffer{mixFormat, std::vector<float>(frameCount * channels, value)});
}

/// A sine of a whole number of periods at half of full scale, encoded to loop.
Bytes toneM4a(AudioFormat format, Frames frameCount, double hertz)
{
    AudioBuffer sound{format, {}};
    for (Frames frame = 0; frame < frameCount; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / format.sampleRate;
        sound.samples.insert(sound.samples.end(), format.channelCount, static_cast<float>(std::sin(phase) / 2));
    }
    return encodeM4a(sound, {.loops = true});
}

AudioStream loop(const Bytes& m4a)
{
    return std::move(*AudioStream::open(m4a, mixFormat, AudioStream::Repeat::forever));
}

std::vector<float> render(Mixer& mixer, Frames frameCount)
{
    std::vector<float> samples(frameCount * channels);
    mixer.render(samples);
    return samples;
}

/// The left channel.
std::vector<float> left(const std::vector<float>& samples)
{
    std::vector<float> channel;
    for (std::size_t index = 0; index < samples.size(); index += channels)
        channel.push_back(samples[index]);
    return channel;
}

Frames firstSound(const std::vector<float>& channel)
{
    const auto found = std::ranges::find_if(channel, [](float sample) { return std::abs(sample) > 1e-4F; });
    return found - channel.begin();
}

TEST(Mixer, RampsAreLinearToTheFrameAndMultiplyDownTheTree)
{
    Mixer mixer;
    const Mixer::Bus parent = mixer.addBus(Mixer::Bus::main, 0.5F);
    const Mixer::Bus child = mixer.addBus(parent, 0);
    mixer.playClip(child, constant(1, 4000), 1);
    // The ramp begins inside a rendered block, which holds the earlier gain until then.
    mixer.rampGain(child, 1000, 2000, 0.0F, 1.0F);
    const auto output = left(render(mixer, 4000));

    for (const Frames frame : {0, 999, 1000, 1500, 2000, 2999, 3000, 3999}) {
        const double gain = std::clamp(static_cast<double>(frame - 1000) / 2000, 0.0, 1.0);
        EXPECT_NEAR(output[frame], 0.5 * gain, 1e-6) << "frame " << frame;
    }
}

TEST(Mixer, ARampWithoutAStartGainGoesOnFromTheGainReached)
{
    Mixer mixer;
    const Mixer::Bus bus = mixer.addBus(Mixer::Bus::main, 1);
    mixer.playClip(bus, constant(1, 4000), 1);
    mixer.rampGain(bus, 0, 2000, 1.0F, 0.0F);
    render(mixer, 1000);
    mixer.rampGain(bus, 1000, 1000, std::nullopt, 1.0F);
    const auto output = left(render(mixer, 2000));
    EXPECT_NEAR(output[0], 0.5, 1e-6);
    EXPECT_NEAR(output[500], 0.75, 1e-6);
    EXPECT_NEAR(output[1999], 1.0, 1e-6);

    mixer.setGain(bus, 0.25F);
    EXPECT_NEAR(left(render(mixer, 10))[0], 0.25, 1e-6) << "a set gain ends the ramp";
}

TEST(Mixer, StreamsStartTogetherAtAFutureFrameAndResumeWhereTheyPaused)
{
    const Bytes tone = toneM4a(mixFormat, 4800, 500);
    Mixer straight;
    straight.setStream(Mixer::Bus::main, loop(tone), 0);
    straight.startStreams(0);
    const auto reference = left(render(straight, 6000));

    Mixer mixer;
    mixer.setStream(Mixer::Bus::main, loop(tone), 0);
    mixer.startStreams(700);
    const auto first = left(render(mixer, 3700));
    EXPECT_EQ(firstSound(first), 700 + firstSound(reference));
    EXPECT_EQ(mixer.playhead(), 3000);

    mixer.pauseStreams();
    const auto paused = left(render(mixer, 1000));
    EXPECT_TRUE(std::ranges::all_of(paused, [](float sample) { return sample == 0; }));
    mixer.startStreams(mixer.now() + 300);
    const auto resumed = left(render(mixer, 3300));

    std::vector<float> heard(first.begin() + 700, first.end());
    heard.insert(heard.end(), resumed.begin() + 300, resumed.end());
    ASSERT_EQ(heard.size(), reference.size());
    for (std::size_t frame = 0; frame < heard.size(); ++frame)
        ASSERT_EQ(heard[frame], reference[frame]) << "frame " << frame;
}

TEST(Mixer, ALoopHasNoStepAtItsSeamAndMonoReachesBothChannelsAtAnotherRate)
{
    // 100 periods in a quarter of a second, at the files' usual rate, in mono.
    const AudioFormat file{44'100, 1};
    Mixer mixer;
    mixer.setStream(Mixer::Bus::main, loop(toneM4a(file, 11'025, 400)), 0);
    mixer.startStreams(0);
    std::vector<float> output;
    for (int block = 0; block < 12; ++block) {
        const auto samples = render(mixer, 4800);
        output.insert(output.end(), samples.begin(), samples.end());
        mixer.refill();
    }

    // A sine at half scale moves at most 2π·400/48000·0.5 a frame; a seam would jump.
    const double steepest = 2 * std::numbers::pi * 400 / mixFormat.sampleRate * 0.5;
    double largestStep = 0;
    double peak = 0;
    for (std::size_t index = 4800 * channels; index + channels < output.size(); index += channels) {
        ASSERT_EQ(output[index], output[index + 1]) << "mono is heard on both channels";
        largestStep = std::max<double>(largestStep, std::abs(output[index + channels] - output[index]));
        peak = std::max<double>(peak, std::abs(output[index]));
    }
    EXPECT_LT(largestStep, steepest * 1.1);
    EXPECT_NEAR(peak, 0.5, 0.02);
}

TEST(Mixer, ClipsShareThePoolStopTogetherAndTheSumIsLimited)
{
    Mixer mixer;
    const Mixer::Bus bus = mixer.addBus(Mixer::Bus::main, 1);
    mixer.playClip(bus, constant(0.75F, 100), 1);
    mixer.playClip(bus, constant(0.75F, 200), 0.5F);
    auto output = left(render(mixer, 300));
    EXPECT_FLOAT_EQ(output[0], 1) << "1.125 is limited to full scale";
    EXPECT_FLOAT_EQ(output[150], 0.375F);
    EXPECT_FLOAT_EQ(output[250], 0);

    mixer.playClip(bus, constant(std::numeric_limits<float>::quiet_NaN(), 100), 1);
    mixer.playClip(bus, constant(0.5F, 1000), 1);
    output = left(render(mixer, 50));
    EXPECT_FLOAT_EQ(output[0], 0) << "a sample that is not a number is dropped";
    mixer.stopClips();
    output = left(render(mixer, 50));
    EXPECT_TRUE(std::ranges::all_of(output, [](float sample) { return sample == 0; }));
}

TEST(Mixer, AnEngineRefillsItsStreamsOnItsQueue)
{
    ManualQueue queue;
    BufferOutput output;
    int refills = 0;
    std::optional<AudioEngine> engine(std::in_place, output, queue, [&] { ++refills; });
    ASSERT_TRUE(output.isStarted());
    Mixer& mixer = engine->mixer();
    mixer.setStream(Mixer::Bus::main, loop(toneM4a(mixFormat, 4800, 500)), 0);
    mixer.startStreams(0);

    // Three seconds of sound through a ring of one second.
    double loudest = 0;
    for (int block = 0; block < 300; ++block) {
        const auto samples = output.render(480);
        queue.advance(0.01);
        if (block >= 200)
            loudest = std::max(loudest, static_cast<double>(*std::ranges::max_element(samples)));
    }
    EXPECT_GT(refills, 50);
    EXPECT_NEAR(loudest, 0.5, 0.02);

    engine.reset();
    EXPECT_FALSE(output.isStarted());
    queue.advance(1);
}

}  // namespace
}  // namespace vxm
