#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

/// Each of these refuses an edit that was prepared on an older state. The terminal font must be able to draw a new
/// message.
namespace vxm::edits {

/// `expectedCampaign` is the campaign on which the draft began.
void addTrigger(VexmoorMapDocument& document, const MapTrigger& trigger, const Uuid& levelID,
                const VXMMap& expectedCampaign);

// `lastSeen` is the trigger as the caller read it.
void replaceTrigger(VexmoorMapDocument& document, const MapTrigger& lastSeen, const MapTrigger& replacement,
                    const Uuid& levelID);
void removeTrigger(VexmoorMapDocument& document, const MapTrigger& lastSeen, const Uuid& levelID);

}  // namespace vxm::edits
