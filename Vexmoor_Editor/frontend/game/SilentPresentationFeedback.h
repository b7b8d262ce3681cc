#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"

namespace vxm {

/// Feedback that plays no sound, no music and no haptics, for a game shown where no sound system is linked.
PresentationFeedbackFactory silentPresentationFeedbackFactory();

}  // namespace vxm
