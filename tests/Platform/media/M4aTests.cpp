#include "Platform/base/Files.h"
#include "Platform/media/AudioStream.h"
#include "Platform/media/M4a.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace vxm {
namespace {

constexpr double toneHertz = 441;
constexpr double toneLevel = 0.5;

/// A cosine, so that a loop's seam falls on a peak, where a fault is loudest.
AudioBuffer tone(AudioFormat format, int frameCount)
{
    AudioBuffer sound{format, {}};
    for (int frame = 0; frame < frameCount; ++frame) {
        const double value = toneLevel * std::cos(2 * std::numbers::pi * toneHertz * frame / format.sampleRate);
        sound.samples.insert(sound.samples.end(), format.channelCount, static_cast<float>(value));
    }
    return sound;
}

float largestDifference(std::span<const float> first, std::span<const float> second)
{
    float largest = 0;
    for (std::size_t index = 0; index < std::min(first.size(), second.size()); ++index)
        largest = std::max(largest, std::abs(first[index] - second[index]));
    return largest;
}

Bytes madeByFfmpeg(AudioFormat format, int frameCount, std::string_view options)
{
    const TemporaryDirectory directory;
    const auto path = directory.path() / "tone.m4a";
    const std::string command = fmt::format(
        "ffmpeg -v error -nostdin -y -f lavfi -i sine=441:sample_rate={} -af atrim=end_sample={} -ac {} {} '{}'",
        format.sampleRate, frameCount, format.channelCount, options, path.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(path);
}

TEST(M4a, FilesFromOtherEncodersGiveTheirTrueLength)
{
    const std::pair<AudioInfo, const char*> cases[] = {
        {{{44'100, 1}, 12'345}, "-c:a aac"},
        {{{44'100, 2}, 10'240}, "-c:a aac -movflags +faststart"},
        {{{48'000, 1}, 9'601}, "-c:a aac"},
        {{{48'000, 2}, 9'647}, "-c:a aac"},
        {{{48'000, 2}, 9'001}, "-c:a alac"},
        {{{44'100, 2}, 0x2000},
         "-c:a aac -use_editlist 0 -movflags use_metadata_tags -metadata iTunSMPB='0 400 0 2000'"},
    };
    for (const auto& [info, options] : cases) {
        SCOPED_TRACE(info.frameCount);
        const Bytes file = madeByFfmpeg(info.format, static_cast<int>(info.frameCount), options);
        EXPECT_TRUE(inspectM4a(file) == info);
        EXPECT_EQ(decodeM4a(file).value().frameCount(), info.frameCount);
    }
}

TEST(M4a, PaddingThatTheEditListCutsOffIsNotCounted)
{
    std::string file(encodeM4a(tone({44'100, 1}, 0x1234)).view());
    const std::size_t lowByteOfEditDuration = file.rfind("elst") + 15;
    file[lowByteOfEditDuration] = 0x33;
    EXPECT_EQ(decodeM4a(Bytes(file)).value().frameCount(), 0x1233);
}

TEST(M4a, EncodingKeepsLengthAndPhase)
{
    for (const bool loops : {false, true}) {
        for (const int frameCount : {1, 1024, 5000}) {
            const Bytes file = encodeM4a(tone({48'000, 2}, frameCount), {.loops = loops});
            EXPECT_EQ(decodeM4a(file).value().frameCount(), frameCount);
        }
    }

    const AudioBuffer sound = tone({44'100, 2}, 10'000);
    const Bytes file = encodeM4a(sound, {.loops = true});
    EXPECT_LT(largestDifference(decodeM4a(file).value().samples, sound.samples), 0.015);
    EXPECT_TRUE(file == encodeM4a(sound, {.loops = true}));
}

TEST(M4a, SeekingLandsOnTheExactFrame)
{
    const Bytes file = encodeM4a(tone({44'100, 1}, 20'000));
    const AudioBuffer whole = decodeM4a(file).value();
    M4aReader reader = M4aReader::open(file).value();
    for (const int frame : {15'001, 0, 19'990, 1'024, 20'000, 7}) {
        std::vector<float> samples(1500);
        reader.seek(frame);
        samples.resize(reader.read(samples).value());
        EXPECT_EQ(std::ssize(samples), std::min(1500, 20'000 - frame));
        EXPECT_LT(largestDifference(samples, std::span(whole.samples).subspan(frame)), 1e-5) << frame;
    }
}

TEST(AudioStream, LoopsWithoutASeamWhileResamplingMonoToStereo)
{
    const Bytes file = encodeM4a(tone({44'100, 1}, 4'400), {.loops = true});
    const AudioBuffer expected = tone({48'000, 2}, 20'000);
    std::vector<float> samples(expected.samples.size());

    AudioStream loop = AudioStream::open(file, expected.format, AudioStream::Repeat::forever).value();
    loop.read(samples).value();
    loop.seek(3 * 4'400 + 100);
    EXPECT_EQ(loop.read(samples).value(), expected.frameCount());
    EXPECT_LT(largestDifference(samples, expected.samples), 0.015);

    AudioStream once = AudioStream::open(file, expected.format, AudioStream::Repeat::once).value();
    EXPECT_NEAR(once.read(samples).value(), 4'400 * 48'000.0 / 44'100, 1);
    EXPECT_EQ(once.read(samples).value(), 0);
}

TEST(M4a, DamagedFilesFailAsValues)
{
    const std::string playlist = "ffconcat version 1.0\nfile /etc/passwd\n";
    EXPECT_FALSE(inspectM4a(Bytes(playlist)));
    EXPECT_FALSE(inspectM4a(Bytes()));

    const Bytes whole = madeByFfmpeg({44'100, 1}, 20'000, "-c:a aac -movflags +faststart");
    const Bytes firstHalf(whole.span().first(whole.size() / 2));
    EXPECT_TRUE(inspectM4a(firstHalf));
    EXPECT_FALSE(decodeM4a(firstHalf));

    std::mt19937 random(1);
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::vector damaged(whole.data(), whole.data() + whole.size());
        for (int count = 0; count < 3; ++count)
            damaged[random() % 1000] = static_cast<std::uint8_t>(random());
        const Bytes file(damaged);
        if (const auto sound = decodeM4a(file)) {
            EXPECT_EQ(sound->frameCount(), inspectM4a(file).value().frameCount);
        }
    }
}

}  // namespace
}  // namespace vxm
