#pragma once

#include "Platform/base/Log.h"

#include <string_view>

namespace vxm {

/// Errors go through `GameplayHost::logGameplayError`, so that a play-test can show them too.
inline constexpr Log gameplayLog("Gameplay");
/// The enemy AI's own lines, among them the "EnemyAIUpdate" interval of each tick that the performance harness
/// observes.
inline constexpr Log enemyAILog("EnemyAI");

inline void logGameplayDebug(std::string_view text)
{
    gameplayLog.debug("{}", text);
}

}  // namespace vxm
