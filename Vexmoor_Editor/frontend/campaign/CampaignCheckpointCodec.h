#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/JsonError.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpoint.h"

namespace vxm {

/// A record as compact JSON. Both directions throw `JsonError`; neither validates.
Bytes encodeCheckpoint(const CampaignCheckpoint& checkpoint);
CampaignCheckpoint decodeCheckpoint(const Bytes& json);

}  // namespace vxm
