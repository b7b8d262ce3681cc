#pragma once

#include "Platform/base/Geometry.h"
#include "Platform/base/Numbers.h"

namespace vxm::traffic {

/// All that the traffic resolver knows of the world: two questions about one actor's straight movement.
///
/// Each distinct question is asked at most once in a resolution. `start` is always the actor's position, and equals
/// `end` when the question is about that spot alone.
class MovementValidator {
public:
    virtual ~MovementValidator() = default;

    /// Whether a disc of this radius can make the movement without touching static geometry.
    virtual bool environmentValidation(Int id, Point start, Point end, double radius) = 0;

    /// Whether the movement keeps the constraint that the actor's behaviour puts on it.
    virtual bool behaviorValidation(Int id, Point start, Point end, double radius) = 0;
};

}  // namespace vxm::traffic
