#pragma once

#include "Platform/base/TaskQueue.h"
#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

#include <functional>

namespace vxm {

class AudioOutput;

/// Called on the main thread for each view, which plays through the output it returns.
using AudioOutputMaker = std::function<std::shared_ptr<AudioOutput>()>;

/// The campaign's music and sounds on the default sound device, or silently without one, and its haptics on the
/// current controller. `mainQueue` must outlive all that the factory makes.
PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue);

/// The same, each view with an output of its own from `makeOutput`, and an audio queue of its own.
PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue,
                                                        AudioOutputMaker makeOutput);

/// The same for one view that plays through `output` and does its audio work on `audioQueue`.
PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue,
                                                        std::shared_ptr<AudioOutput> output,
                                                        std::shared_ptr<TaskQueue> audioQueue);

}  // namespace vxm
