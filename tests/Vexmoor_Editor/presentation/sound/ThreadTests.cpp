#include "Platform/audio/DeviceOutput.h"
#include "Vexmoor_Editor/presentation/sound/MenuMusicController.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "tests/support/PlaceholderPackages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vxm {
namespace {

/// The whole sound system on its own threads: the audio queue, and the device's, which under the test driver renders
/// and discards. It must answer, play and go away without a race.
TEST(SoundThreads, TheSystemAnswersOnTheMainQueueAndStopsCleanly)
{
    ManualQueue main;
    const auto campaign = test::prepared();
    const auto levelID = campaign->map.levels[0].id;
    const auto level = PresentationSoundtrackIntent::gameplayMusic(levelID);
    PresentationFeedback feedback = presentationFeedbackFactory(campaign, main)(true, {});
    auto& music = *feedback.menuMusicController;
    auto& sounds = *feedback.presentationFeedbackController;

    const auto waitFor = [&](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            main.drain();
            std::this_thread::yield();
        }
        return condition();
    };
    const auto& controller = dynamic_cast<const MenuMusicController&>(music);

    music.acceptPresentation(1, level);
    music.commitPresentation(1, level);
    sounds.beginPresentation();
    music.presentationDidRenderFrame(1, level);
    ASSERT_TRUE(waitFor([&] { return controller.sessionPhase() == MenuMusicController::SessionPhase::started; }));

    for (int round = 0; round < 20; ++round) {
        sounds.playGameplaySound(GameplaySound::pew());
        music.updateGameplayMix(round % 2 ? GameplayMusicMix::fightMix() : GameplayMusicMix::idleMix(), 1);
        feedback.setVolumeLevels(AudioPreferenceChannel(round % 11), AudioPreferenceChannel(10 - round % 11));
    }
    music.setActive(false);
    sounds.setActive(false);
    music.setActive(true);
    sounds.setActive(true);
    EXPECT_TRUE(waitFor([&] { return controller.sessionPhase() == MenuMusicController::SessionPhase::started; }));

    music.stop();
    sounds.endPresentation();
    feedback = {};
    main.drain();
}

}  // namespace
}  // namespace vxm
