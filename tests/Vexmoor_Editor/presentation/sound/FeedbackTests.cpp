#include "Platform/base/PreferenceStore.h"
#include "Platform/input/ControllerHub.h"
#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/presentation/sound/PresentationFeedbackController.h"
#include "tests/support/VirtualPad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vxm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what reaches the owner and the haptics, in one list, in a few words.
struct FeedbackLog final : PresentationSoundOperating, PresentationHapticOperating {
    void play(const PresentationSound& sound, std::uint64_t request) override
    {
        entries.push_back(fmt::format("{} {}", request, describe(sound)));
    }
    void playMobSound(const MobSoundCue& cue, std::uint64_t request) override
    {
        entries.push_back(fmt::format("{} mob {} {}", request, cue.mobID.str(), rawValue(cue.role)));
    }
    void stopAllPresentationSounds() override { entries.emplace_back("stop sounds"); }
    void play(const PresentationSound& sound) override { entries.push_back("pulse " + describe(sound)); }
    void stop() override { entries.emplace_back("stop pulses"); }

    std::vector<std::string> take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

TEST(PresentationFeedback, SoundsPassOnlyWhileAPresentationIsShownAndTheViewRuns)
{
    const auto log = std::make_shared<FeedbackLog>();
    int interactions = 0;
    PresentationFeedbackController feedback(
        log, log, [&] { ++interactions; }, true, true);
    const MobSoundCue cue{"crawler", MobSoundRole::hit};

    feedback.play(InterfaceSound::focus);
    feedback.playGameplaySound(GameplaySound::pew());
    feedback.playMobCue(cue);
    EXPECT_THAT(log->take(), IsEmpty());
    EXPECT_EQ(interactions, 0);

    feedback.beginPresentation();
    feedback.play(InterfaceSound::focus);
    feedback.playMobCue(cue);
    feedback.playGameplaySound(GameplaySound::pickup("shield"));
    EXPECT_EQ(interactions, 1) << "only interface sounds count as interaction";
    EXPECT_THAT(log->take(), ElementsAre("1 interface focus", "pulse interface focus", "2 mob crawler hit",
                                         "3 gameplay pickup shield", "pulse gameplay pickup shield"));

    feedback.setActive(false);
    feedback.play(InterfaceSound::back);
    feedback.setActive(true);
    feedback.setHapticsEnabled(false);
    feedback.play(InterfaceSound::back);
    feedback.setHapticsEnabled(true);
    EXPECT_EQ(interactions, 2);
    EXPECT_THAT(log->take(), ElementsAre("stop sounds", "stop pulses", "stop pulses", "4 interface back"));

    feedback.endPresentation();
    feedback.playGameplaySound(GameplaySound::death());
    EXPECT_THAT(log->take(), ElementsAre("stop sounds", "stop pulses"));
    EXPECT_EQ(feedback.lastRequestID(), 4U);
}

/// Controllers that rumble in writing.
struct RumbleLog final : RumbleDevices {
    std::optional<ControllerID> currentRumbleController() const override { return current; }
    bool rumble(ControllerID id, float heavy, float light, double seconds) override
    {
        entries.push_back(fmt::format("{}: {:.3f} {:.3f} {}", id, heavy, light, seconds));
        return true;
    }

    std::vector<std::string> take() { return std::exchange(entries, {}); }

    std::optional<ControllerID> current;
    std::vector<std::string> entries;
};

TEST(PresentationHaptics, PulsesRumbleTheCurrentControllerSplitBySharpness)
{
    ManualQueue main;
    const auto devices = std::make_shared<RumbleLog>();
    PresentationHapticController haptics(devices, main);

    haptics.play(InterfaceSound::activate);
    EXPECT_THAT(devices->take(), IsEmpty()) << "without a controller nothing has haptics";

    devices->current = 3;
    haptics.play(InterfaceSound::destructive);
    main.advance(0.079);
    EXPECT_THAT(devices->take(), ElementsAre("3: 0.248 0.303 0.04"));
    main.advance(0.001);
    EXPECT_THAT(devices->take(), ElementsAre("3: 0.157 0.192 0.04"));

    haptics.play(GameplaySound::death());
    main.advance(1);
    EXPECT_THAT(devices->take(), ElementsAre("3: 0.750 0.250 0.18", "3: 0.413 0.138 0.18"));

    // A stop, or another controller, drops a second pulse that is still due.
    haptics.play(GameplaySound::pickup("anything"));
    haptics.stop();
    devices->current = 4;
    haptics.play(GameplaySound::pickup("else"));
    devices->current = 5;
    haptics.play(GameplaySound::hit());
    main.advance(1);
    EXPECT_THAT(devices->take(), ElementsAre("3: 0.260 0.140 0.04", "3: 0.000 0.000 0", "4: 0.260 0.140 0.04",
                                             "4: 0.000 0.000 0", "5: 0.504 0.216 0.06"));
    EXPECT_EQ(haptics.selectedController(), 5);
}

TEST(PresentationHaptics, TheMachinesControllersRumble)
{
    test::VirtualPad pad;
    ControllerHub::shared().poll();
    ManualQueue main;
    PresentationHapticController haptics(std::make_shared<ControllerRumble>(), main);
    haptics.play(GameplaySound::hit());
    EXPECT_NEAR(pad.heavyMotor, 0.504 * SDL_MAX_UINT16, 1);
    haptics.stop();
    EXPECT_EQ(pad.heavyMotor, 0);
}

TEST(FeedbackPreferences, StoredDataThatCannotBeReadGivesTheDefaults)
{
    for (const std::string json : {"", "[]", R"({"music":{"step":12},"sfx":{"step":4},"hapticsEnabled":true})",
                                   R"({"music":{"step":3,"isEnabled":true},"sfx":{"step":4},"hapticsEnabled":true})",
                                   R"({"music":{"step":3},"sfx":{"step":4}})"}) {
        InMemoryPreferenceStore store;
        store.set(FeedbackPreferencesController::key, json);
        EXPECT_EQ(FeedbackPreferencesController(store).current(), FeedbackPreferences()) << json;
    }
}

}  // namespace
}  // namespace vxm
