#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"
#include "Vexmoor_Editor/presentation/sound/AudioOperating.h"
#include "Vexmoor_Editor/presentation/sound/PresentationHaptics.h"

namespace vxm {

/// The one entry of a scene view for the sounds that scenes raise, and the haptic pulses that come with them.
/// It drops every sound while no presentation is current or the view is paused. Main thread only.
class PresentationFeedbackController final : public PresentationFeedbackControlling {
public:
    /// `interactionHandler` is told of every interface sound that is let through.
    PresentationFeedbackController(std::shared_ptr<PresentationSoundOperating> audio,
                                   std::shared_ptr<PresentationHapticOperating> haptics, Task interactionHandler,
                                   bool isActive, bool hapticsEnabled);

    void play(InterfaceSound sound) override;
    void playGameplaySound(const GameplaySound& sound) override;
    void playMobCue(const MobSoundCue& cue) override;

    void beginPresentation() override { hasPresentation_ = true; }
    void endPresentation() override;
    void setActive(bool isActive) override;
    void setHapticsEnabled(bool isEnabled) override;

    /// The number of the last request handed to the audio owner.
    std::uint64_t lastRequestID() const { return nextRequestID_; }

private:
    bool isOpen() const { return hasPresentation_ && isActive_; }
    void playWithPulse(const PresentationSound& sound);
    void silence();

    std::shared_ptr<PresentationSoundOperating> audio_;
    std::shared_ptr<PresentationHapticOperating> haptics_;
    Task interactionHandler_;
    bool hasPresentation_ = false;
    bool isActive_;
    bool hapticsEnabled_;
    std::uint64_t nextRequestID_ = 0;
};

}  // namespace vxm
