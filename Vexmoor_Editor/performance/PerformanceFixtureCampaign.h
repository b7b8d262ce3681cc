#pragma once

#include "VXMMapCore/package/VXMWAD.h"
#include "Vexmoor_Editor/performance/PerformanceFixtures.h"

namespace vxm {

/// The fixture's campaign, made of the definitions and files of a playable package: one 32 by 32 level with the
/// fixture's walls and enemies, the start in the middle and the exit in a corner off every drive path. The first
/// three mobile mobs of the package take the fixture's mob identifiers, and nobody can be destroyed during a case.
/// Throws `Error` when the package has no solid tile or fewer than three mobile mobs.
VXMWAD performanceFixturePackage(const VXMWAD& base, const PerformanceCampaignFixture& fixture);

/// The two manager messages of the interface fixture, in the order in which the tank meets them.
const std::array<std::string, 2>& performanceFixtureManagerMessages();

}  // namespace vxm
