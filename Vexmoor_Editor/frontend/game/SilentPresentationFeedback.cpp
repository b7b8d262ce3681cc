#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"

namespace vxm {
namespace {

class SilentMenuMusic final : public MenuMusicControlling {
public:
    void acceptPresentation(std::uint64_t, const PresentationSoundtrackIntent&) override {}
    void commitPresentation(std::uint64_t, const PresentationSoundtrackIntent&) override {}
    void presentationDidRenderFrame(std::uint64_t, const PresentationSoundtrackIntent&) override {}
    void updateGameplayMix(const GameplayMusicMix&, std::uint64_t) override {}
    void setActive(bool) override {}
    void resumeIfBlocked() override {}
    void resetPresentationState() override {}
    void stop() override {}
};

class SilentFeedback final : public PresentationFeedbackControlling {
public:
    void play(InterfaceSound) override {}
    void playGameplaySound(const GameplaySound&) override {}
    void playMobCue(const MobSoundCue&) override {}
    void beginPresentation() override {}
    void endPresentation() override {}
    void setActive(bool) override {}
    void setHapticsEnabled(bool) override {}
};

}  // namespace

PresentationFeedbackFactory silentPresentationFeedbackFactory()
{
    return [](bool, const FeedbackPreferences&) {
        return PresentationFeedback{
            .menuMusicController = std::make_shared<SilentMenuMusic>(),
            .presentationFeedbackController = std::make_shared<SilentFeedback>(),
            .setVolumeLevels = [](AudioPreferenceChannel, AudioPreferenceChannel) {},
        };
    };
}

}  // namespace vxm
