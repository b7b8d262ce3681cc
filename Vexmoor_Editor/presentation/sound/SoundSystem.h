#pragma once

#include "Platform/base/TaskQueue.h"
#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

namespace vxm {

class AudioOutput;

/// The campaign's music and sounds on the default sound device, or silently without one, and its haptics on the
/// current controller. `mainQueue` must outlive all that the factory makes.
PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue);

/// The same for one view that plays through `output` and does its audio work on `audioQueue`.
PresentationFeedbackFactory presentationFeedbackFactory(PreparedCampaignPtr campaign, TaskQueue& mainQueue,
                                                        std::shared_ptr<AudioOutput> output,
                                                        std::shared_ptr<TaskQueue> audioQueue);

}  // namespace vxm
