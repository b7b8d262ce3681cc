#pragma once

#include "VXMMapCore/model/MapCell.h"
#include "VXMMapCore/model/MapEntityPlacement.h"
#include "Vexmoor_Editor/performance/PerformanceExecutionPlan.h"

#include <optional>
#include <vector>

namespace vxm {

/// The kind of load a fixture exercises.
enum class PerformanceFixtureWorkload {
    representativeCombat,
    movingRendering,
    aiCongestion,
    aiRoutingOverload,
    combatBurst,
    interfaceTransitions,
};
constexpr auto rawValues(PerformanceFixtureWorkload)
{
    return rawValueList("representativeCombat", "movingRendering", "aiCongestion", "aiRoutingOverload", "combatBurst",
                        "interfaceTransitions");
}

/// What one drive cycle of a fixture must achieve.
struct PerformanceFixtureCycleContract {
    /// The length of the whole drive script, in seconds.
    double duration = 0;
    bool requiresInputReleaseBeforeFire = false;
    bool requiresSceneReset = false;
    Int minimumCameraTravelCells = 0;

    bool operator==(const PerformanceFixtureCycleContract&) const = default;
};

/// The tank's scripted input.
struct PerformanceAIHeavyGameplayFixture {
    struct DriveScriptSegment {
        double duration = 0;
        double driveAxis = 0;
        double turnAxis = 0;
        bool fireHeld = false;

        bool isIdle() const { return driveAxis == 0 && turnAxis == 0 && !fireHeld; }
        bool operator==(const DriveScriptSegment&) const = default;
    };
    struct DriveScript {
        Int version = 2;
        std::vector<DriveScriptSegment> segments;

        bool operator==(const DriveScript&) const = default;
    };
};

/// One deterministic 32 by 32 fixture level with its population, seed, script and contract.
struct PerformanceCampaignFixture {
    /// The three mobs that every fixture campaign defines, in the order in which spawns take them.
    static const std::array<Identifier, 3>& mobIdentifiers();

    PerformanceScenarioIdentity identity;
    Uuid campaignID;
    Uuid levelID;
    std::string fingerprint;
    PerformanceFixtureWorkload workload = PerformanceFixtureWorkload::representativeCombat;
    std::uint64_t randomSeed = 0;
    Int expectedEnemyCount = 0;
    Int minimumMovingEnemyCount = 0;
    PerformanceAIHeavyGameplayFixture::DriveScript driveScript;
    PerformanceFixtureCycleContract cycleContract;
    std::vector<MapCell> wallCells;
    std::vector<MapEntityPlacement> enemySpawns;
    Int playerHealthCapacity = 50;

    /// Built once, on first use, and shared.
    static const PerformanceCampaignFixture& fixture(PerformanceAutorunScenario scenario);

    bool operator==(const PerformanceCampaignFixture&) const = default;
};

/// The identity of the scenario's fixture.
const PerformanceScenarioIdentity& identity(PerformanceAutorunScenario scenario);

/// The seed that a fixture tag such as "B101" names, read as hexadecimal; nothing for a tag that does not parse,
/// overflows or gives 0.
std::optional<std::uint64_t> fixtureSeed(std::string_view tag);

/// Plays a drive script on the attempt clock and counts its whole cycles from the start of the measurement.
class PerformanceFixtureDriveController {
public:
    explicit PerformanceFixtureDriveController(PerformanceAIHeavyGameplayFixture::DriveScript script)
        : script(std::move(script))
    {
    }

    /// The segments that repeat: the script less its first one when that is idle.
    std::vector<PerformanceAIHeavyGameplayFixture::DriveScriptSegment> cycleSegments() const;
    /// Stops the process unless it is finite and positive.
    double cycleDuration() const;
    Int completedCycleCount(double attemptTime) const;

    /// The segment in force at a time since the script began: the lead-in once, then the cycle over and over.
    PerformanceAIHeavyGameplayFixture::DriveScriptSegment segmentAt(double scriptTime) const;

    PerformanceAIHeavyGameplayFixture::DriveScript script;
    std::optional<double> armedAt;
    std::optional<double> measurementStartedAt;
    bool didReleaseInputAfterArming = false;
};

}  // namespace vxm
