#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"

#include "Platform/audio/DeviceOutput.h"
#include "Vexmoor_Editor/presentation/sound/MenuMusicController.h"
#include "Vexmoor_Editor/presentation/sound/PresentationAudioOwner.h"
#include "Vexmoor_Editor/presentation/sound/PresentationFeedbackController.h"

namespace vxm {
namespace {

PresentationFeedback makeFeedback(PreparedCampaignPtr campaign, TaskQueue& mainQueue,
                                  std::shared_ptr<AudioOutput> output, std::shared_ptr<TaskQueue> audioQueue,
                                  bool isActive, const FeedbackPreferences& preferences)
{
    const auto owner = std::make_shared<PresentationAudioOwner>(std::move(campaign), preferences, mainQueue,
                                                                std::move(output), std::move(audioQueue));
    const auto music = MenuMusicController::make(isActive, owner, std::make_unique<MenuMusicStopScheduler>(mainQueue));
    const auto haptics =
        std::make_shared<PresentationHapticController>(std::make_shared<ControllerRumble>(), mainQueue);
    const auto feedback = std::make_shared<PresentationFeedbackController>(
        owner, haptics,
        [weak = std::weak_ptr(music)] {
            if (const auto controller = weak.lock())
                controller->resumeIfBlocked();
        },
        isActive, preferences.hapticsEnabled);
    return {music, feedback, [owner](AudioPreferenceChannel musicLevel, AudioPreferenceChannel sfxLevel) {
                owner->setVolumeLevels(musicLevel, sfxLevel);
            }};
}

}  // namespace

PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue)
{
    return presentationFeedbackFactory(std::move(campaign), mainQueue, [] { return std::make_shared<DeviceOutput>(); });
}

PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue,
                                                        AudioOutputMaker makeOutput)
{
    return [campaign = std::move(campaign), &mainQueue, makeOutput = std::move(makeOutput)](
               bool isActive, const FeedbackPreferences& preferences) {
        // Each view has a device and a queue of its own, made when the view is.
        return makeFeedback(campaign, mainQueue, makeOutput(), std::make_shared<BackgroundQueue>(), isActive,
                            preferences);
    };
}

PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue,
                                                        std::shared_ptr<AudioOutput> output,
                                                        std::shared_ptr<TaskQueue> audioQueue)
{
    return [campaign = std::move(campaign), &mainQueue, output = std::move(output), audioQueue = std::move(audioQueue)](
               bool isActive, const FeedbackPreferences& preferences) {
        return makeFeedback(campaign, mainQueue, output, audioQueue, isActive, preferences);
    };
}

}  // namespace vxm
