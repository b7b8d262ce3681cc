#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/MotionMath.h"
#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"

namespace vxm::traffic {

/// An actor, which must outlive this view, together with a velocity that it takes or might take.
struct Motion {
    Motion(const Request& actor, Vector velocity) : actor(&actor), velocity(velocity), speed(speedOf(velocity)) {}

    bool isMoving() const { return moves(velocity); }
    double stoppingTime() const { return speed / actor->maximumBraking; }
    double stoppingDistance() const { return squared(speed) / (2 * actor->maximumBraking); }

    const Request* actor;
    Vector velocity;
    double speed;
};

/// Whether the two overlap and neither does anything about it.
bool standOverlapping(const Motion& a, const Motion& b);

/// Whether the motions collide, or leave no room to stop. Two standing actors never conflict.
bool motionsConflict(const Motion& a, const Motion& b, double frameDuration);

/// Whether `actor` avoids a conflict and also keeps the spacing of its own style, so the test is not symmetric.
bool keepsClear(const Motion& actor, const Motion& neighbour, Timing timing);

/// The least distance between the two centres within `duration`.
double closestDistance(const Motion& a, const Motion& b, double duration);

}  // namespace vxm::traffic
