#pragma once

#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"

namespace vxm {

/// The soundtrack, as a scene view drives it.
class MenuMusicControlling {
public:
    virtual ~MenuMusicControlling() = default;

    /// A presentation is first accepted, then committed when its scenes begin, and then draws its first frame.
    virtual void acceptPresentation(std::uint64_t id, const PresentationSoundtrackIntent& intent) = 0;
    virtual void commitPresentation(std::uint64_t id, const PresentationSoundtrackIntent& intent) = 0;
    virtual void presentationDidRenderFrame(std::uint64_t id, const PresentationSoundtrackIntent& intent) = 0;
    /// Called only when the mix changes.
    virtual void updateGameplayMix(const GameplayMusicMix& mix, std::uint64_t presentationID) = 0;

    virtual void setActive(bool isActive) = 0;
    /// The player pressed a key or the mouse button.
    virtual void resumeIfBlocked() = 0;
    virtual void resetPresentationState() = 0;
    /// The view is about to let go of the controller.
    virtual void stop() = 0;
};

/// The sounds and haptics of the scenes, as a scene view gates them.
class PresentationFeedbackControlling : public PresentationSoundPlaying {
public:
    virtual void beginPresentation() = 0;
    virtual void endPresentation() = 0;
    virtual void setActive(bool isActive) = 0;
    virtual void setHapticsEnabled(bool isEnabled) = 0;
};

/// All that a scene view holds of the sound system.
struct PresentationFeedback {
    std::shared_ptr<MenuMusicControlling> menuMusicController;
    std::shared_ptr<PresentationFeedbackControlling> presentationFeedbackController;
    std::function<void(AudioPreferenceChannel music, AudioPreferenceChannel sfx)> setVolumeLevels;
};

/// Builds the sound system for a view that is running or paused.
using PresentationFeedbackFactory =
    std::function<PresentationFeedback(bool isActive, const FeedbackPreferences& preferences)>;

}  // namespace vxm
