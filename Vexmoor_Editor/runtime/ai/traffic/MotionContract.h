#pragma once

#include "Vexmoor_Editor/runtime/ai/traffic/Actor.h"
#include "Vexmoor_Editor/runtime/ai/traffic/InteractionGraph.h"

#include <span>
#include <string>

namespace vxm::traffic {

/// Stops the process unless the durations and every request's numbers are fit for a resolution.
void validate(std::span<const Request> requests, Timing timing);

/// Texts for the report of a resolution that broke its own promise.
std::string actorDescription(const Actor& actor);
std::string pairsDescription(std::span<const Actor> actors, std::span<const ActorPair> pairs);
std::string terminalConflictReport(std::span<const Actor> actors, std::span<const ActorPair> conflicts);

}  // namespace vxm::traffic
