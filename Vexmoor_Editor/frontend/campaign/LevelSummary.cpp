#include "Vexmoor_Editor/frontend/campaign/LevelSummary.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace vxm {

namespace {

void check(bool isSound, std::string_view rule, std::string_view received)
{
    if (!isSound)
        fatal(fmt::format("Level summary {}; received {}", rule, received));
}

}  // namespace

LevelSummary::LevelSummary(double parTime, double elapsedTime, Int enemiesKilled, Int totalEnemies,
                           Int fragmentCountBeforeConversion)
    : parTime(parTime),
      elapsedTime(elapsedTime),
      enemiesKilled(enemiesKilled),
      totalEnemies(totalEnemies),
      fragmentCountBeforeConversion(fragmentCountBeforeConversion)
{
    check(std::isfinite(parTime), "PAR time must be finite", text::describe(parTime));
    check(parTime > 0, "PAR time must be positive", text::describe(parTime));
    check(std::isfinite(elapsedTime), "elapsed time must be finite", text::describe(elapsedTime));
    check(elapsedTime >= 0, "elapsed time cannot be negative", text::describe(elapsedTime));
    check(enemiesKilled >= 0, "enemies killed cannot be negative", fmt::to_string(enemiesKilled));
    check(totalEnemies >= 0, "total enemies cannot be negative", fmt::to_string(totalEnemies));
    if (enemiesKilled > totalEnemies)
        fatal(fmt::format("Level summary enemies killed {} exceeds total enemies {}", enemiesKilled, totalEnemies));
    check(fragmentCountBeforeConversion >= 0, "fragment count cannot be negative",
          fmt::to_string(fragmentCountBeforeConversion));
}

}  // namespace vxm
