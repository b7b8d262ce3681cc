#pragma once

#include "Vexmoor_Editor/editor/document/SoundEffectAssignmentTarget.h"

#include <optional>
#include <string>
#include <vector>

namespace vxm {

/// One game event and the sound effect that it plays.
struct SoundEffectAssignment {
    SoundEffectAssignmentTarget target;
    std::string title;
    std::optional<Identifier> soundEffectID;
    /// The game will not start while this has none.
    bool required = false;

    bool operator==(const SoundEffectAssignment&) const = default;
};

/// The events of one part of the game: the interface, the tank, one mob or one powerup.
struct SoundEffectAssignmentGroup {
    /// Stays while the mob or powerup is renamed.
    std::string id;
    std::string title;
    std::vector<SoundEffectAssignment> assignments;

    /// The interface, the tank, then each mob and each powerup in the campaign's order. The order of the slots is that
    /// of `soundEffectAssignmentTargets`.
    static std::vector<SoundEffectAssignmentGroup> groups(const VXMMap& map);
    static std::vector<SoundEffectAssignment> flattenedAssignments(
        const std::vector<SoundEffectAssignmentGroup>& groups);

    bool operator==(const SoundEffectAssignmentGroup&) const = default;
};

/// What the slot holds now; nothing also for a mob or powerup that is gone.
std::optional<Identifier> assignedSoundEffect(const VXMMap& map, const SoundEffectAssignmentTarget& target);

}  // namespace vxm
