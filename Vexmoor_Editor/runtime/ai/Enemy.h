#pragma once

#include "Platform/base/Fatal.h"
#include "Platform/base/Geometry.h"
#include "Platform/base/Identifier.h"
#include "VXMMapCore/model/CombatSoundEffects.h"
#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/MobRuntimeConfiguration.h"
#include "Vexmoor_Editor/runtime/ai/EnemyBehavior.h"
#include "Vexmoor_Editor/runtime/ai/EnemyNavigationState.h"

#include <compare>
#include <optional>
#include <set>

namespace vxm {

/// An enemy's identity, unique among those that one controller ever sees.
struct EnemyID {
    Int rawValue = 0;

    auto operator<=>(const EnemyID&) const = default;
};

/// The physical side of an enemy. The scene fills it before a tick and applies it afterwards.
struct EnemyBody {
    /// The width of every enemy's sprite, on whose edge its shots start.
    static constexpr double width = 16;

    /// A tick changes this only to put an enemy exactly on its post; all other movement is by `velocity`.
    Point position;
    Vector velocity;
};

/// A forced movement that replaces an enemy's own.
struct EnemyKnockback {
    double until = 0;
    Vector velocity;
};

/// The cell of a sighting that an enemy has found it cannot reach, so that the same sighting does not send it there
/// again on every pass.
struct EnemyUnreachableSighting {
    MapCell cell;
    /// When the enemy is to ask again whether a route leads there.
    double recheckTime = 0;
};

/// One live enemy, and all that the AI remembers of it from tick to tick.
struct Enemy {
    /// At rest on its post, with full hit points and its persona's first behaviour. The configuration must be valid.
    Enemy(EnemyID id, Identifier definitionID, const MobRuntimeConfiguration& configuration, Point position,
          double heading, std::set<MobSoundRole> assignedSoundRoles = {});

    EnemyID id;
    Identifier definitionID;
    std::set<MobSoundRole> assignedSoundRoles;
    MobRuntimeConfiguration configuration;
    Point spawnPosition;
    double spawnHeading;

    EnemyBody body;
    Int hitPoints;
    double heading;
    EnemyNavigationState navigation;
    std::optional<EnemyMovementRecoveryState> recovery;
    std::optional<EnemyPatrolWatchdogState> patrolWatchdog;
    /// Replace it through `behaviorTransition`.
    EnemyBehavior behavior;
    double nextFireTime = 0;
    std::optional<EnemyKnockback> knockback;
    std::optional<EnemyUnreachableSighting> unreachableSighting;

    bool isTurret() const { return configuration.archetype.isTurret(); }
    /// Not for a turret.
    const MobileMobRuntimeConfiguration& mobile() const
    {
        return required(configuration.archetype.mobile, "Turret enemy has no mobile configuration");
    }

    /// The behaviour if it is of this kind, or null.
    template <class State>
    State* behaviorAs()
    {
        return std::get_if<State>(&behavior);
    }

    template <class State>
    const State* behaviorAs() const
    {
        return std::get_if<State>(&behavior);
    }

    /// What the enemy does at its post when nothing disturbs it.
    EnemyBehavior initialBehavior() const;
    /// Whether, and since when, the enemy knows of the target. A chasing enemy is alerted.
    EnemyAwareness awareness() const;

    /// Replaces the behaviour. A route never survives a change of its kind.
    void behaviorTransition(EnemyBehavior next);
    void discardRoute() { navigation = EnemyNeedsRoute{}; }
    /// Forgets every plan of movement, and what it found it could not reach, after the walls have changed or the enemy
    /// has been thrown off its course.
    void invalidateNavigation();
};

}  // namespace vxm
