#pragma once

#include "Vexmoor_Editor/runtime/rules/PlayerStats.h"

#include <string>
#include <variant>

namespace vxm {

/// What is previewed: a tier that can still be installed, or a track whose every tier is.
using UpgradePreviewSelection = std::variant<UpgradeID, UpgradeTrack>;

enum class RadarPreviewTargetKind { enemy, flag };

/// Which animation proves an upgrade.
struct UpgradePreviewEvidence {
    UpgradeTrack track = UpgradeTrack::durability;
    /// For the fire rate alone: the seconds between shots after the upgrade.
    double resultingInterval = 0;
    /// For the radar alone.
    RadarPreviewTargetKind target = RadarPreviewTargetKind::enemy;

    bool operator==(const UpgradePreviewEvidence&) const = default;
};

/// A preview's caption, and the animation that goes with it.
struct UpgradePreviewDescriptor {
    /// Of a player who owns the track up to that tier, which may be 0, and nothing else.
    static PlayerStats stats(UpgradeTrack track, Int tier, const KestrixRuntimeConfiguration& baseline);

    /// What installing the tier changes.
    static UpgradePreviewDescriptor candidate(UpgradeID upgrade, const KestrixRuntimeConfiguration& baseline);
    /// What the fully installed track gives.
    static UpgradePreviewDescriptor maximum(UpgradeTrack track, const KestrixRuntimeConfiguration& baseline);

    std::string proofCopy;
    UpgradePreviewEvidence evidence;

    bool operator==(const UpgradePreviewDescriptor&) const = default;
};

/// Equal requests are the same preview, which need not start over.
struct UpgradePreviewRequest {
    static UpgradePreviewRequest make(UpgradePreviewSelection selection, const KestrixRuntimeConfiguration& baseline);

    UpgradePreviewSelection selection;
    UpgradePreviewDescriptor descriptor;

    bool operator==(const UpgradePreviewRequest&) const = default;
};

}  // namespace vxm
