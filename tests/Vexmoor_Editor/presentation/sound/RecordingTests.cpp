#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tools/starter/StarterCampaign.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vxm {
namespace {

constexpr int channels = 2;
constexpr int rate = 48'000;

/// What the sound device was given, as the disk driver wrote it: 32-bit floats, two channels.
std::vector<float> readRecording(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(path) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

double peak(const std::vector<float>& samples, double from, double to)
{
    double loudest = 0;
    const auto last = std::min<std::size_t>(samples.size(), static_cast<std::size_t>(to * rate) * channels);
    for (std::size_t index = static_cast<std::size_t>(from * rate) * channels; index < last; ++index)
        loudest = std::max(loudest, std::abs(static_cast<double>(samples[index])));
    return loudest;
}

/// The starter campaign's start menu played through the machine's sound system, with SDL's disk driver as the device.
/// The process has only this test, because SDL picks its driver once.
TEST(SoundRecording, TheStartMenuThroughTheDiskDriverIsNeitherSilentNorClipped)
{
    const auto path = std::filesystem::temp_directory_path() / fmt::format("vexmoor-start-menu-{}.raw", getpid());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);

    const auto prepared = test::prepared(starter::package());

    ManualQueue main;
    {
        test::MenuStage stage;
        const auto preferences = std::make_shared<InMemoryFeedbackPreferencesController>();
        stage.host()->installPresentationFeedback(presentationFeedbackFactory(prepared, main), prepared->shaders,
                                                  preferences);
        const auto menu = std::make_shared<StartMenuScene>(
            prepared->startMenuWordmark, prepared->gameplayAssets.tankTexture, stage.host()->soundPlayer(), [] {},
            [] {}, [] {});
        stage.show(menu->scenePresentation(), PresentationSoundtrackIntent::menuMusic());

        // Waits, frame by frame, until the device has been given four and a half seconds, tapping through the
        // buttons once the music is in.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const auto recorded = [&] {
            std::error_code error;
            const auto size = std::filesystem::file_size(path, error);
            return error ? 0.0 : static_cast<double>(size) / (rate * channels * sizeof(float));
        };
        bool hasTapped = false;
        while (recorded() < 4.5 && std::chrono::steady_clock::now() < deadline) {
            stage.step();
            main.drain();
            if (!hasTapped && recorded() > 3.6) {
                stage.tap(PresentationKey::rightArrow);
                stage.tap(PresentationKey::rightArrow);
                hasTapped = true;
            }
            std::this_thread::yield();
        }
        stage.host()->removePresentationFeedback();
    }

    const std::vector<float> samples = readRecording(path);
    std::filesystem::remove(path);
    ASSERT_GE(samples.size(), std::size_t{4 * rate * channels});
    EXPECT_EQ(peak(samples, 0, 0.4), 0) << "half a second of silence leads in";
    EXPECT_GT(peak(samples, 0.4, 0.8), 0) << "then the music enters";
    EXPECT_LT(peak(samples, 0.5, 1.0), peak(samples, 2.5, 3.0)) << "and rises";
    EXPECT_GT(peak(samples, 3.6, 4.5), 0.1) << "to be plainly heard";
    EXPECT_LT(peak(samples, 0, 4.5), 0.999) << "and never clips";
}

}  // namespace
}  // namespace vxm
