#pragma once

#include "VXMMapCore/geometry/AimMath.h"
#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyMotionIntent.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"

namespace vxm {

/// The controls of one mobile enemy while it is planned. They set only its intent: the motion system moves it.
///
/// The intent starts at rest, so an enemy stands unless it is told to drive.
struct EnemyDriver {
    const EnemyTick& tick;
    Enemy& enemy;
    EnemyMotionIntent& intent;

    const MobileMobRuntimeConfiguration& mobile() const { return enemy.mobile(); }
    Point position() const { return enemy.body.position; }
    double distanceTo(Point point) const { return distance(position(), point); }
    double bearingTo(Point point) const { return (point - position()).angle(); }

    /// How far the wanted heading is off a bearing, either way.
    double headingError(double bearing) const { return std::abs(AimMath::wrapAngle(bearing - intent.heading)); }
    /// How far the enemy can turn during this tick.
    double turnStep() const { return tick.deltaTime * mobile().turnRate; }

    /// Returns the error that remains.
    double turnToward(double bearing, double step)
    {
        intent.heading = AimMath::turn(intent.heading, bearing, step);
        return headingError(bearing);
    }

    double turnToward(double bearing) { return turnToward(bearing, turnStep()); }

    /// Takes the velocity if this tick's move is clear, and otherwise returns false.
    bool tryDrive(double direction, double speed, double radius)
    {
        const Vector velocity = Vector::fromAngle(direction) * speed;
        if (!tick.isClear(position(), position() + velocity * tick.deltaTime, radius))
            return false;
        intent.velocity = velocity;
        return true;
    }

    /// How near a point is near enough, for an enemy that need not stand on it.
    double looseTolerance(double speed) const
    {
        return std::min(std::max(speed * tick.deltaTime, 2.0), EnemyMetrics::tileLength / 4);
    }
};

}  // namespace vxm
