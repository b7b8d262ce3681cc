#include "Vexmoor_Editor/presentation/sound/MixerGainRamper.h"
#include "Vexmoor_Editor/runtime/rules/GameplayMusicReducer.h"
#include "tests/Vexmoor_Editor/presentation/sound/SoundBench.h"
#include "tests/support/PlaceholderPackages.h"

#include <gtest/gtest.h>

namespace vxm::test {
namespace {

using Phase = MenuMusicController::SessionPhase;

/// The menu's full level: the tone at half scale, at the default mix level of a fifth.
constexpr double menuLevel = 0.5 * 0.2;
/// Level music plays at a tenth.
constexpr double layerLevel = 0.5 * 0.1;

constexpr double tolerance = 0.003;

const auto menu = PresentationSoundtrackIntent::menuMusic();

TEST(Soundtrack, TheStartMenuEntersAfterHalfASecondOfSilenceWithAThreeSecondLinearRise)
{
    SoundBench bench;
    bench.present(1, menu);
    bench.play(4.5);

    EXPECT_EQ(bench.music().sessionID(), 1U);
    EXPECT_EQ(bench.music().sessionPhase(), Phase::started);
    EXPECT_EQ(bench.music().coldLaunchEntryState(), MenuMusicController::ColdLaunchEntryState::consumed);

    const Frames start = mixFrames(0.5);
    EXPECT_EQ(bench.peak(0, start), 0) << "nothing before the start";
    EXPECT_GT(bench.peak(start, 200), 0) << "the music begins at once after the lead";
    for (int quarter = 2; quarter < 14; ++quarter) {
        const double seconds = quarter * 0.25;
        const double middle = seconds + 0.025 - 0.5;
        EXPECT_NEAR(bench.amplitudeAt(menuHertz, seconds), menuLevel * middle / 3, tolerance) << seconds << " s";
    }
    EXPECT_NEAR(bench.amplitudeAt(menuHertz, 3.6), menuLevel, tolerance);
    EXPECT_NEAR(bench.amplitudeAt(menuHertz, 4.4), menuLevel, tolerance);
    EXPECT_LT(bench.amplitudeAt(idleHertz, 4), tolerance) << "no level is selected";
    EXPECT_LT(bench.amplitudeAt(droneHertz, 4), tolerance) << "the drone is never heard";
}

TEST(Soundtrack, ALevelFadesTheMenuOutAndItsIdleMusicInThenFollowsTheFight)
{
    SoundBench bench;
    bench.present(1, menu);
    bench.play(4);

    const auto level = PresentationSoundtrackIntent::gameplayMusic(bench.levelID());
    const Frames accepted = bench.renderedFrames();
    bench.present(2, level);
    bench.play(6.5);
    const auto at = [&](double seconds) { return accepted + mixFrames(seconds); };

    EXPECT_NEAR(bench.amplitude(menuHertz, at(1.5) - SoundBench::window / 2), menuLevel / 2, tolerance);
    EXPECT_LT(bench.amplitude(menuHertz, at(3.1)), tolerance) << "the scheduled stop silenced the menu";
    EXPECT_FALSE(bench.music().hasPendingStop());
    EXPECT_EQ(bench.music().activeOverlay(), SoundtrackOverlay::gameplay);
    // The gameplay overlay rises over three seconds from the first frame.
    EXPECT_NEAR(bench.amplitude(idleHertz, at(1.5) - SoundBench::window / 2), layerLevel / 2, tolerance);
    EXPECT_NEAR(bench.amplitude(idleHertz, at(3.2)), layerLevel, tolerance);
    EXPECT_LT(bench.amplitude(fightHertz, at(3.2)), tolerance);

    // An enemy sees the tank for a second, as the scene's reducer reports it frame by frame.
    GameplayMusicReducer reducer;
    const Frames sighted = bench.renderedFrames();
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const GameplayMusicMix mix = reducer.advance(1.0 / 60, frame < 60);
        bench.music().updateGameplayMix(mix, 2);
        bench.play(1.0 / 60);
    }
    const auto since = [&](double seconds) { return sighted + mixFrames(seconds); };
    // The frame's time is spent first, so the cross begins a frame late and takes half a second.
    EXPECT_NEAR(bench.amplitude(idleHertz, since(0.25)), layerLevel / 2, 2 * tolerance);
    EXPECT_NEAR(bench.amplitude(fightHertz, since(0.25)), layerLevel / 2, 2 * tolerance);
    EXPECT_NEAR(bench.amplitude(fightHertz, since(0.6)), layerLevel, tolerance);
    EXPECT_LT(bench.amplitude(idleHertz, since(0.6)), tolerance);
    // Three seconds of grace after the sighting ends, two to fade to silence, four back to idle.
    EXPECT_NEAR(bench.amplitude(fightHertz, since(3.9)), layerLevel, tolerance);
    EXPECT_NEAR(bench.amplitude(fightHertz, since(5.0) - SoundBench::window / 2), layerLevel / 2, 2 * tolerance);
    EXPECT_LT(bench.peak(since(6.05), SoundBench::window), tolerance);
    EXPECT_NEAR(bench.amplitude(idleHertz, since(8.0) - SoundBench::window / 2), layerLevel / 2, 2 * tolerance);
    EXPECT_NEAR(bench.amplitude(idleHertz, since(11.5)), layerLevel, tolerance);
}

TEST(Soundtrack, VolumeStepsScaleTheOutputAndMutedEffectsAreDropped)
{
    SoundBench bench(FeedbackPreferences{AudioPreferenceChannel(5), AudioPreferenceChannel(0), true});
    bench.present(1, menu);
    bench.owner().play(GameplaySound::pew(), 1);
    bench.play(4);
    EXPECT_NEAR(bench.amplitudeAt(menuHertz, 3.8), menuLevel / 2, tolerance);
    EXPECT_LT(bench.amplitudeAt(soundHertz, 0.1), tolerance) << "an effect at step 0 is not played at all";

    bench.owner().setVolumeLevels(AudioPreferenceChannel(2), AudioPreferenceChannel(10));
    bench.owner().play(GameplaySound::pew(), 2);
    bench.play(0.5);
    EXPECT_NEAR(bench.amplitudeAt(menuHertz, 4.2), menuLevel / 5, tolerance);
    EXPECT_NEAR(bench.amplitudeAt(soundHertz, 4.2), 0.5, 2 * tolerance) << "a sound's own level is full";
}

TEST(Soundtrack, LosingFocusPausesTheMusicAndCutsTheEffects)
{
    SoundBench bench;
    bench.present(1, menu);
    bench.play(4);
    bench.owner().play(GameplaySound::hit(), 1);
    bench.play(0.2);
    EXPECT_GT(bench.amplitudeAt(soundHertz, 4.1), 0.05);

    const Frames paused = bench.renderedFrames();
    bench.music().setActive(false);
    bench.owner().stopAllPresentationSounds();
    bench.play(1);
    EXPECT_EQ(bench.peak(paused, mixFrames(1)), 0) << "the music waits and the effect is gone";

    bench.music().setActive(true);
    bench.play(1);
    EXPECT_EQ(bench.music().sessionPhase(), Phase::started);
    EXPECT_EQ(bench.peak(paused + mixFrames(1), mixFrames(0.05)), 0) << "a later start has a short lead";
    EXPECT_NEAR(bench.amplitude(menuHertz, paused + mixFrames(1.2)), menuLevel, tolerance) << "and no fade";
    EXPECT_LT(bench.amplitude(soundHertz, paused + mixFrames(1.2)), tolerance);
}

TEST(Soundtrack, ADeviceChangeStartsTheSoundtrackAgainInANewSession)
{
    SoundBench bench;
    bench.present(1, menu);
    bench.play(4);
    bench.output().setChanged();
    bench.play(0.1);
    EXPECT_EQ(bench.music().sessionID(), 2U);
    bench.play(1);
    EXPECT_EQ(bench.music().sessionPhase(), Phase::started);
    EXPECT_NEAR(bench.amplitude(menuHertz, bench.renderedFrames() - SoundBench::window), menuLevel, tolerance);
}

TEST(Soundtrack, LevelMusicChosenWithinTheStartLeadKeepsStepFromTheFirstFrame)
{
    const auto level = [](SoundBench& bench) { return PresentationSoundtrackIntent::gameplayMusic(bench.levelID()); };
    SoundBench early;
    early.present(1, level(early));
    early.play(1);

    // The same level, chosen while the layers wait for their start.
    SoundBench late;
    late.owner().startSession(1, 1);
    late.owner().startPlayback(1, 2, SoundtrackStartMode::normal);
    late.owner().selectGameplayMusic(late.levelID(), 1);
    late.owner().setOverlayGain(SoundtrackOverlay::gameplay, 1, 1);
    late.play(1);

    const Frames start = mixFrames(0.5);
    EXPECT_NEAR(early.amplitude(idleHertz, start + 4800), layerLevel, tolerance);
    for (Frames frame = start; frame < start + 4800; ++frame)
        ASSERT_NEAR(late.peak(frame, 1), early.peak(frame, 1), 1e-6) << "frame " << frame;
}

TEST(Soundtrack, AMobWithoutASoundForARoleIsQuietRatherThanFatal)
{
    SoundBench bench;
    bench.owner().playMobSound({"nobody", MobSoundRole::death}, 1);
    bench.owner().play(InterfaceSound::destructive, 2);
    bench.play(0.2);
    EXPECT_EQ(bench.peak(0, bench.renderedFrames()), 0);
}

TEST(Soundtrack, MusicThatCannotBeReadSilencesItsLayerAlone)
{
    // The file opens, but the middle of its sound is damaged.
    std::string file(toneM4a(placeholderMusicFrames, placeholderAudioFormat, idleHertz).view());
    std::fill(file.begin() + file.size() * 2 / 5, file.begin() + file.size() * 3 / 5, '\xff');
    SoundBench bench({}, {{"music/idle.m4a", Bytes(file)}});
    bench.present(1, PresentationSoundtrackIntent::gameplayMusic(bench.levelID()));
    bench.play(1);
    EXPECT_LT(bench.amplitudeAt(idleHertz, 0.9), tolerance);

    bench.owner().applyGameplayMix(5, 1, GameplayMusicMix::fightMix());
    bench.owner().play(GameplaySound::pew(), 1);
    bench.play(0.5);
    EXPECT_NEAR(bench.amplitudeAt(fightHertz, 1.2), layerLevel, tolerance) << "the other layers play on";
    EXPECT_GT(bench.amplitudeAt(soundHertz, 1.2), 0.1);
}

TEST(Soundtrack, RampsAndGainsOutsideTheirRangeAreBugs)
{
    Mixer mixer;
    MixerGainRamper ramper(mixer, mixer.addBus(Mixer::Bus::main, 1));
    const std::pair<double, std::string> durations[] = {
        {0, "invalid duration of 0.0 seconds"},
        {-1, "invalid duration of -1.0 seconds"},
        {std::numeric_limits<double>::infinity(), "invalid duration of inf seconds"},
        {100'000, "invalid duration of 100000.0 seconds"},
    };
    for (const auto& [duration, message] : durations)
        EXPECT_DEATH(ramper.scheduleRamp(1, std::nullopt, duration, 0.0), message);
    EXPECT_DEATH(ramper.scheduleRamp(1, std::nullopt, 1, -0.5), "invalid delay of -0.5 seconds");
    ramper.scheduleRamp(1, std::nullopt, 1, 0.0);

    // The bench is made here, so that the child process makes nothing of the package's.
    SoundBench bench;
    bench.present(1, menu);
    EXPECT_DEATH(
        {
            bench.owner().setOverlayGain(SoundtrackOverlay::menu, 1.0001F, 1);
            bench.play(0.1);
        },
        "Presentation audio gain must be finite and between 0 and 1");
}

TEST(Soundtrack, TheOwnerIgnoresStaleRequestsAndKeepsASessionThatStartsAgain)
{
    SoundBench bench;
    PresentationAudioOwner& owner = bench.owner();
    owner.selectGameplayMusic(bench.levelID(), 1);
    owner.startSession(1, 1);
    owner.startPlayback(1, 2, SoundtrackStartMode::normal);
    owner.setOverlayGain(SoundtrackOverlay::gameplay, 1, 1);
    owner.applyGameplayMix(1, 1, GameplayMusicMix::fightMix());
    owner.applyGameplayMix(3, 1, GameplayMusicMix::idleMix());
    owner.applyGameplayMix(2, 1, GameplayMusicMix::fightMix());
    owner.setOverlayGain(SoundtrackOverlay::gameplay, 0, 7);
    owner.pausePlayback(7);
    owner.stopSession(7);
    bench.play(1);
    EXPECT_NEAR(bench.amplitudeAt(idleHertz, 0.9), layerLevel, tolerance) << "revision 2 came too late";
    EXPECT_LT(bench.amplitudeAt(fightHertz, 0.9), tolerance);

    // The same session again keeps its layers where they are; a new one starts them afresh.
    owner.startSession(1, 3);
    owner.startPlayback(1, 4, SoundtrackStartMode::normal);
    bench.play(0.5);
    EXPECT_GT(bench.peak(mixFrames(1), mixFrames(0.5)), 0.9 * layerLevel);
    EXPECT_NEAR(bench.amplitudeAt(idleHertz, 1.2), layerLevel, tolerance);
    owner.startSession(2, 5);
    bench.play(0.5);
    EXPECT_EQ(bench.peak(mixFrames(1.5), mixFrames(0.5)), 0) << "prepared, and silent until it starts";
}

}  // namespace
}  // namespace vxm::test
