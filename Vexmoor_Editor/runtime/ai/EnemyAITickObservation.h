#pragma once

#include "Platform/base/Numbers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vxm {

struct Enemy;

/// How much work one tick did.
struct EnemyAIWorkCounters {
    Int lineOfSightQueryCount = 0;
    Int routeSearchCount = 0;
    Int motionRequestCount = 0;
    Int motionInteractionPairCount = 0;
    Int acceptedShotCount = 0;

    bool operator==(const EnemyAIWorkCounters&) const = default;
};

/// The counters while a tick raises them; a copy freezes them.
using EnemyAIWorkCounterRecorder = EnemyAIWorkCounters;

/// How many enemies of each archetype are live.
struct EnemyAIActiveComposition {
    Int totalEnemyCount = 0;
    Int mobileEnemyCount = 0;
    Int turretEnemyCount = 0;

    static EnemyAIActiveComposition of(std::span<const Enemy> enemies);

    bool operator==(const EnemyAIActiveComposition&) const = default;
};

/// The lines that a tick has for the gameplay log; nearly always none.
struct EnemyAIDiagnostics {
    std::vector<std::string> errors;
    std::optional<std::string> debug;
};

/// One tick as the performance harness sees it.
struct EnemyAITickObservation {
    /// Counts the observed ticks of one scene, from 0.
    std::uint64_t tickID = 0;
    std::optional<std::uint64_t> rendererFrameID;
    double simulationDelta = 0;
    /// In seconds of real time.
    double elapsed = 0;
    EnemyAIActiveComposition activeComposition;
    EnemyAIWorkCounters workCounters;

    bool operator==(const EnemyAITickObservation&) const = default;
};

/// How lively one frame was, after its physics.
struct PerformanceGameplayActivityObservation {
    std::uint64_t rendererFrameID = 0;
    Int activeEnemyProjectileCount = 0;
    Int movingEnemyCount = 0;
    Int processedEnemyProjectileContactCount = 0;

    bool operator==(const PerformanceGameplayActivityObservation&) const = default;
};

}  // namespace vxm
