#include "Vexmoor_Editor/presentation/sound/MenuMusicController.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "tests/support/PlaceholderPackages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vxm {
namespace {

/// Without any sound device the game plays on, silently and at the same pace. The process has only this test, because
/// SDL tries its drivers once.
TEST(SilentDevice, TheSoundtrackIsPreparedAndStartedWithoutADevice)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ManualQueue main;
    PresentationFeedback feedback = presentationFeedbackFactory(test::prepared(), main)(true, {});
    const auto& music = dynamic_cast<const MenuMusicController&>(*feedback.menuMusicController);

    const auto menu = PresentationSoundtrackIntent::menuMusic();
    feedback.menuMusicController->acceptPresentation(1, menu);
    feedback.menuMusicController->commitPresentation(1, menu);
    feedback.presentationFeedbackController->beginPresentation();
    feedback.menuMusicController->presentationDidRenderFrame(1, menu);
    feedback.presentationFeedbackController->playGameplaySound(GameplaySound::pew());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (music.sessionPhase() != MenuMusicController::SessionPhase::started &&
           std::chrono::steady_clock::now() < deadline) {
        main.drain();
        std::this_thread::yield();
    }
    EXPECT_EQ(music.sessionPhase(), MenuMusicController::SessionPhase::started);
    feedback.menuMusicController->stop();
    feedback = {};
}

}  // namespace
}  // namespace vxm
