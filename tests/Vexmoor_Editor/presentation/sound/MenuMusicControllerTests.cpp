#include "Vexmoor_Editor/presentation/sound/MenuMusicController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vxm {
namespace {

using Phase = MenuMusicController::SessionPhase;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each request, in a few words.
class AudioLog final : public MenuMusicOperating {
public:
    void setEventHandler(EventHandler handler) override { handler_ = std::move(handler); }
    void selectGameplayMusic(const Uuid&, std::uint64_t session) override { add("select {}", session); }
    void startSession(std::uint64_t session, std::uint64_t attempt) override { add("prepare {} {}", session, attempt); }
    void startPlayback(std::uint64_t session, std::uint64_t attempt, SoundtrackStartMode mode) override
    {
        add("start {} {}{}", session, attempt, mode == SoundtrackStartMode::coldLaunchEntry ? " entry" : "");
    }
    void pausePlayback(std::uint64_t session) override { add("pause {}", session); }
    void stopSession(std::uint64_t session) override { add("stop {}", session); }
    void applyGameplayMix(std::uint64_t revision, std::uint64_t, const GameplayMusicMix& mix) override
    {
        add("mix {} {} {}", revision, mix.idle(), mix.fight());
    }
    void setOverlayGain(SoundtrackOverlay overlay, float gain, std::uint64_t) override
    {
        add("set {} {}", name(overlay), gain);
    }
    void rampOverlayGain(SoundtrackOverlay overlay, float gain, double duration, std::uint64_t) override
    {
        add("ramp {} {} {}", name(overlay), gain, duration);
    }

    bool hasHandler() const { return handler_ != nullptr; }
    void answer(const MenuMusicAudioEvent& event) const { handler_(event); }
    std::vector<std::string> take() { return std::exchange(requests_, {}); }

private:
    static std::string_view name(SoundtrackOverlay overlay)
    {
        return overlay == SoundtrackOverlay::menu ? "menu" : "gameplay";
    }

    template <class... Args>
    void add(fmt::format_string<Args...> format, Args&&... args)
    {
        requests_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    EventHandler handler_;
    std::vector<std::string> requests_;
};

const auto menu = PresentationSoundtrackIntent::menuMusic();
const auto silent = PresentationSoundtrackIntent::silent();
const auto level = PresentationSoundtrackIntent::gameplayMusic(Uuid::random());

struct MenuMusicControllerTest : testing::Test {
    ManualQueue main;
    std::shared_ptr<AudioLog> audio = std::make_shared<AudioLog>();
    std::shared_ptr<MenuMusicController> music =
        MenuMusicController::make(true, audio, std::make_unique<MenuMusicStopScheduler>(main));

    void present(std::uint64_t id, const PresentationSoundtrackIntent& intent)
    {
        music->acceptPresentation(id, intent);
        music->commitPresentation(id, intent);
        music->presentationDidRenderFrame(id, intent);
    }

    /// The first menu presentation, prepared and started.
    void startMenu()
    {
        present(1, menu);
        audio->answer(MenuMusicAudioEvent::prepared(1, 1));
        audio->answer(MenuMusicAudioEvent::started(1, 2));
        audio->take();
    }
};

TEST_F(MenuMusicControllerTest, NothingPlaysBeforeAPresentationIsDrawnAndTheFirstMenuEntersColdly)
{
    music->setActive(false);
    music->setActive(true);
    music->resumeIfBlocked();
    music->acceptPresentation(1, menu);
    music->commitPresentation(1, menu);
    EXPECT_THAT(audio->take(), IsEmpty());

    music->presentationDidRenderFrame(1, menu);
    EXPECT_THAT(audio->take(), ElementsAre("prepare 1 1"));
    audio->answer(MenuMusicAudioEvent::prepared(1, 1));
    EXPECT_THAT(audio->take(), ElementsAre("set menu 1", "start 1 2 entry"));
    audio->answer(MenuMusicAudioEvent::started(1, 2));
    EXPECT_EQ(music->sessionPhase(), Phase::started);
    EXPECT_EQ(music->coldLaunchEntryState(), MenuMusicController::ColdLaunchEntryState::consumed);

    audio->answer(MenuMusicAudioEvent::started(1, 2));
    audio->answer(MenuMusicAudioEvent::prepared(1, 1));
    EXPECT_THAT(audio->take(), ElementsAre("set menu 1")) << "stale answers change nothing";
}

TEST_F(MenuMusicControllerTest, AFirstPresentationWithoutMenuMusicStartsNormally)
{
    present(1, silent);
    audio->answer(MenuMusicAudioEvent::prepared(1, 1));
    EXPECT_THAT(audio->take(), ElementsAre("prepare 1 1", "start 1 2"));
}

TEST_F(MenuMusicControllerTest, ADeactivationDuringAnAttemptIsNoticedByItsGenerations)
{
    present(1, menu);
    music->setActive(false);
    music->setActive(true);
    audio->answer(MenuMusicAudioEvent::prepared(1, 1));
    EXPECT_EQ(music->sessionPhase(), Phase::preparing);
    audio->answer(MenuMusicAudioEvent::prepared(1, 2));
    EXPECT_THAT(audio->take(), ElementsAre("prepare 1 1", "prepare 1 2", "set menu 1", "start 1 3 entry"));

    // Paused while starting: the late answer asks for no second pause.
    music->setActive(false);
    audio->answer(MenuMusicAudioEvent::started(1, 3));
    EXPECT_EQ(music->sessionPhase(), Phase::started);
    EXPECT_TRUE(music->sessionNeedsResume());
    EXPECT_THAT(audio->take(), ElementsAre("pause 1"));

    // Back again: prepared afresh, then started.
    music->setActive(true);
    audio->answer(MenuMusicAudioEvent::prepared(1, 4));
    audio->answer(MenuMusicAudioEvent::started(1, 5));
    EXPECT_THAT(audio->take(), ElementsAre("prepare 1 4", "set menu 1", "start 1 5", "set menu 1"));
    EXPECT_FALSE(music->sessionNeedsResume());
}

TEST_F(MenuMusicControllerTest, APlayingSessionPausesOnceAndADeviceChangeOpensTheNextSession)
{
    startMenu();
    music->setActive(false);
    EXPECT_THAT(audio->take(), ElementsAre("pause 1"));
    music->setActive(true);
    audio->take();

    audio->answer(MenuMusicAudioEvent::configurationChanged(7));
    EXPECT_THAT(audio->take(), IsEmpty());
    audio->answer(MenuMusicAudioEvent::configurationChanged(1));
    EXPECT_EQ(music->sessionID(), 2U);
    EXPECT_EQ(music->activeOverlay(), std::nullopt);
    EXPECT_THAT(audio->take(), ElementsAre("prepare 2 4"));
}

TEST_F(MenuMusicControllerTest, AfterStopNothingStartsUntilAPresentationIsDrawnAgain)
{
    startMenu();
    music->stop();
    EXPECT_THAT(audio->take(), ElementsAre("set menu 0", "stop 1"));
    EXPECT_FALSE(audio->hasHandler());
    music->setActive(true);
    music->resumeIfBlocked();
    EXPECT_THAT(audio->take(), IsEmpty());
    present(2, menu);
    EXPECT_THAT(audio->take(), ElementsAre("prepare 2 3"));
}

TEST_F(MenuMusicControllerTest, OverlaysCrossWithFadesAndAScheduledStop)
{
    startMenu();
    present(2, menu);
    EXPECT_THAT(audio->take(), testing::Each("set menu 1")) << "menu music goes on";
    EXPECT_FALSE(music->hasPendingStop());

    music->acceptPresentation(3, level);
    EXPECT_THAT(audio->take(), ElementsAre("select 1", "ramp menu 0 3"));
    music->commitPresentation(3, level);
    music->presentationDidRenderFrame(3, level);
    EXPECT_THAT(audio->take(), ElementsAre("set gameplay 0", "ramp gameplay 1 3", "mix 1 0.1 0"));
    EXPECT_EQ(music->activeOverlay(), SoundtrackOverlay::gameplay);
    main.advance(2.9);
    EXPECT_THAT(audio->take(), IsEmpty());
    main.advance(0.1);
    EXPECT_THAT(audio->take(), ElementsAre("set menu 0"));
    EXPECT_FALSE(music->hasPendingStop());

    // A retry of the level: the stop silences the gameplay overlay, which then fades in again.
    music->acceptPresentation(4, level);
    music->commitPresentation(4, level);
    music->presentationDidRenderFrame(4, level);
    EXPECT_THAT(audio->take(), ElementsAre("select 1", "ramp gameplay 0 3", "mix 2 0.1 0"));
    main.advance(3);
    EXPECT_THAT(audio->take(), ElementsAre("set gameplay 0", "set gameplay 0", "ramp gameplay 1 3"));

    // To silence: the overlay fades out and stays off; a later acceptance cancels a pending stop.
    present(5, silent);
    music->acceptPresentation(6, menu);
    main.advance(3);
    EXPECT_THAT(audio->take(), ElementsAre("ramp gameplay 0 3"));
    EXPECT_EQ(music->activeOverlay(), std::nullopt);
}

TEST_F(MenuMusicControllerTest, TheGameplayMixIsSeededOnCommitAndSentOnlyWhenItChanges)
{
    present(1, level);
    EXPECT_THAT(audio->take(), ElementsAre("select 1", "prepare 1 1"));
    audio->answer(MenuMusicAudioEvent::prepared(1, 1));
    EXPECT_THAT(audio->take(), ElementsAre("mix 1 0.1 0", "set gameplay 1", "start 1 2"));

    music->updateGameplayMix(GameplayMusicMix::idleMix(), 1);
    music->updateGameplayMix(GameplayMusicMix::fightMix(), 2);
    EXPECT_THAT(audio->take(), IsEmpty()) << "an equal mix, and one of another presentation";
    music->updateGameplayMix(GameplayMusicMix::fightMix(), 1);
    EXPECT_THAT(audio->take(), ElementsAre("mix 2 0 0.1"));

    // A commit that was not accepted first neither seeds nor clears the mix.
    music->acceptPresentation(2, level);
    music->commitPresentation(3, level);
    music->updateGameplayMix(GameplayMusicMix::silent(), 1);
    EXPECT_THAT(audio->take(), ElementsAre("select 1"));
}

}  // namespace
}  // namespace vxm
