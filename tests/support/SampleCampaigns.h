#pragma once

#include "VXMMapCore/model/VXMMap.h"

#include <cstdint>

namespace vxm::test {

inline constexpr Uuid sampleLevelID{0x1111111111114111, 0x8111111111111111};

/// A small campaign that passes validation, with one definition of every kind.
///
/// - Tiles: "floor" (not collidable), "wall", "brick" (an autotile), "laser", "gate" (a key wall), "touch".
/// - Personas "patroller" and "sentry"; mobs "scout" (mobile) and "turret"; powerups "energy", "health", "fragment".
/// - One sound effect, "beep", for every event. Every image lies at "images/<ID>.png"; the laser's must be 64 by 16
///   pixels, the message box 24 by 24, and any other can be 64 by 64.
/// - One level, `sampleLevelID`, of 12 by 10 cells: start (1, 1), exit (10, 8), "wall" from (5, 3) to (5, 5), a scout
///   on (8, 2), a flag on (2, 7), "energy" on (3, 1), and a trigger on (7, 7) that spawns a turret on (9, 5).
VXMMap sampleCampaign();

/// The same campaign for the same seed, with awkward texts and extreme numbers in every field. It can be encoded,
/// but is nowhere near valid.
VXMMap randomCampaign(std::uint64_t seed);

}  // namespace vxm::test
