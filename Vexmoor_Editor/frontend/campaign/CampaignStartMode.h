#pragma once

#include "Platform/base/Uuid.h"

namespace vxm {

/// How much of a campaign a session plays.
struct CampaignStartMode {
    enum class Kind { fromLevel, singleLevel, campaign };

    Kind kind = Kind::campaign;
    /// Not for the whole campaign.
    Uuid levelID{};

    static CampaignStartMode fromLevel(const Uuid& levelID) { return {Kind::fromLevel, levelID}; }
    static CampaignStartMode singleLevel(const Uuid& levelID) { return {Kind::singleLevel, levelID}; }
    /// From the first level, or from a checkpoint.
    static CampaignStartMode campaign() { return {}; }

    bool operator==(const CampaignStartMode&) const = default;
};

}  // namespace vxm
