#pragma once

#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"

#include <variant>

namespace vxm {

struct VXMMap;

inline constexpr Int fragmentsPerUpgradePoint = 3;

/// What the player has earned and spent so far.
struct CampaignProgression {
    UpgradeSet ownedUpgrades{};
    Int upgradePoints = 0;
    /// Too few to make a point.
    Int upgradeFragmentCount = 0;
    /// The seconds that the completed levels took.
    double campaignElapsedTime = 0;

    bool operator==(const CampaignProgression&) const = default;
};

/// The result of the level just completed, from which its summary can be shown again.
struct CampaignCompletionReceipt {
    Uuid completedLevelID{};
    double elapsedTime = 0;
    Int enemiesKilled = 0;
    Int totalEnemies = 0;
    Int fragmentCountBeforeConversion = 0;

    bool operator==(const CampaignCompletionReceipt&) const = default;
};

/// What a save slot holds: a play-through at a moment from which it can resume.
struct CampaignCheckpoint {
    struct Ready {
        Uuid nextLevelID;
        bool operator==(const Ready&) const = default;
    };
    struct PostCompletion {
        CampaignCompletionReceipt receipt;
        bool operator==(const PostCompletion&) const = default;
    };
    struct Completed {
        Uuid finalLevelID;
        bool operator==(const Completed&) const = default;
    };
    using State = std::variant<Ready, PostCompletion, Completed>;

    Uuid campaignID{};
    CampaignProgression progression{};
    State state{};

    /// Throws `CampaignSaveError`, naming `slot`, for the first thing that does not fit the campaign.
    void validate(const VXMMap& campaign, Int slot) const;

    bool operator==(const CampaignCheckpoint&) const = default;
};

using CampaignCheckpointState = CampaignCheckpoint::State;

/// Where a session writes its checkpoints.
class CampaignSlotPersisting {
public:
    virtual ~CampaignSlotPersisting() = default;
    virtual void persist(const CampaignCheckpoint& checkpoint) = 0;
};

}  // namespace vxm
