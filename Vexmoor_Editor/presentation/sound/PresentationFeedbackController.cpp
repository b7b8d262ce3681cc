#include "Vexmoor_Editor/presentation/sound/PresentationFeedbackController.h"

#include <utility>

namespace vxm {

PresentationFeedbackController::PresentationFeedbackController(std::shared_ptr<PresentationSoundOperating> audio,
                                                               std::shared_ptr<PresentationHapticOperating> haptics,
                                                               Task interactionHandler, bool isActive,
                                                               bool hapticsEnabled)
    : audio_(std::move(audio)),
      haptics_(std::move(haptics)),
      interactionHandler_(std::move(interactionHandler)),
      isActive_(isActive),
      hapticsEnabled_(hapticsEnabled)
{
}

void PresentationFeedbackController::play(InterfaceSound sound)
{
    if (!isOpen())
        return;
    if (interactionHandler_)
        interactionHandler_();
    playWithPulse(sound);
}

void PresentationFeedbackController::playGameplaySound(const GameplaySound& sound)
{
    if (isOpen())
        playWithPulse(sound);
}

void PresentationFeedbackController::playMobCue(const MobSoundCue& cue)
{
    if (isOpen())
        audio_->playMobSound(cue, ++nextRequestID_);
}

void PresentationFeedbackController::playWithPulse(const PresentationSound& sound)
{
    audio_->play(sound, ++nextRequestID_);
    if (hapticsEnabled_)
        haptics_->play(sound);
}

void PresentationFeedbackController::endPresentation()
{
    hasPresentation_ = false;
    silence();
}

void PresentationFeedbackController::setActive(bool isActive)
{
    isActive_ = isActive;
    if (!isActive)
        silence();
}

void PresentationFeedbackController::setHapticsEnabled(bool isEnabled)
{
    if (std::exchange(hapticsEnabled_, isEnabled) != isEnabled && !isEnabled)
        haptics_->stop();
}

void PresentationFeedbackController::silence()
{
    audio_->stopAllPresentationSounds();
    haptics_->stop();
}

}  // namespace vxm
