#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"

#include <cstdint>
#include <vector>

namespace vxm::traffic {

/// The ways out that an actor would try, in order: outward from its desired heading, then the compass points, then
/// its own axis; first all at its preferred radius, then all at its minimum radius.
std::vector<StaticEscapeHeading> escapeDirections(const Actor& actor);

/// Starts, keeps, redirects or ends the escape of an actor whose ordinary candidates have been generated.
void prepareStatic(Actor& actor, std::uint64_t staticEnvironmentVersion);

/// Moves an escape to the first clear direction that is neither excluded nor retired, retiring those found blocked.
bool advanceStaticEscape(Actor& actor, DirectionSet excluded);

/// The clear directions of an escape that are neither excluded nor retired, in order.
std::vector<StaticEscapeHeading> availableEscapeDirections(Actor& actor, DirectionSet excluded);

/// Replaces `result` by the candidates from which an escaping actor's selection may be revised: those of the
/// selection's own direction, of the active one, and of every other that is not retired.
void escapeRevalidationCandidates(const Actor& actor, std::vector<Candidate>& result);

/// Makes the direction in which an escaping actor finally moves the active one.
void adoptEscapeDirection(Actor& actor);

}  // namespace vxm::traffic
