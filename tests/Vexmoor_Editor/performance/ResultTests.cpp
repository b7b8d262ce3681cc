#include "Platform/base/JsonError.h"
#include "Vexmoor_Editor/performance/PerformanceAIEvidence.h"
#include "Vexmoor_Editor/performance/PerformanceErrors.h"
#include "Vexmoor_Editor/performance/PerformanceFrameAggregation.h"
#include "tests/support/ErrorText.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

namespace vxm {
namespace {

using Reason = PerformanceRunInvalidationReason;
using ResultError = PerformanceResultValidationError;

PerformanceScenarioResult scenario(const std::string& name, std::vector<PerformanceFrameSample> samples)
{
    PerformanceScenarioResult result;
    result.scenario = {name, 3, name + "/v3"};
    result.pass = {PerformanceRunMode::smoke, "baseline", 0};
    result.frameSamples = std::move(samples);
    result.frameAggregates = aggregateFrames(result.frameSamples);
    result.frameBudget = frameBudget(result.frameSamples, 0, 1.0 / 60);
    result.workloadValidation = PerformanceWorkloadValidation{1, 1, {{"motion requests", 1, 4}}};
    result.timing = PerformanceCaseTiming{0.5, 0.25, 0.125, 10.0};
    result.memorySamples = {{1.0, 123456789}, {2.0, std::uint64_t(1) << 63}};
    std::vector<EnemyAITickObservation> ticks;
    std::vector<PerformanceGameplayActivityObservation> activity;
    for (const PerformanceFrameSample& sample : result.frameSamples) {
        const auto frame = static_cast<std::uint64_t>(sample.frameIndex);
        ticks.push_back({.tickID = frame,
                         .rendererFrameID = frame,
                         .simulationDelta = 1.0 / 60,
                         .elapsed = 0.0001 * static_cast<double>(frame),
                         .activeComposition = {2, 1, 1},
                         .workCounters = {1, 0, 1, 0, 0}});
        activity.push_back({.rendererFrameID = frame, .movingEnemyCount = 1});
    }
    result.aiEvidence = makeAIEvidence(result.scenario.variant, ticks, activity);
    return result;
}

std::vector<PerformanceFrameSample> frames(Int first, Int count)
{
    std::vector<PerformanceFrameSample> samples;
    for (Int index = first; index < first + count; ++index) {
        samples.push_back({.frameIndex = index,
                           .cpuFrameSeconds = 0.001 * static_cast<double>(index % 7) + 0.1 / 3,
                           .gpuBackpressureWaitSeconds = 0.0,
                           .frameIntervalSeconds = index == first ? std::nullopt : std::optional(1.0 / 59),
                           .presentationIntervalSeconds = index % 5 == 0 ? 0.05 : 1.0 / 60,
                           .commandBufferCompleted = true,
                           .drawablePresented = true,
                           .drawableWasAvailable = true});
    }
    return samples;
}

PerformanceRunResult validResult()
{
    PerformanceRunResult result;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    result.runIdentifier = *Uuid::parse("8C2D6A0E-1F0B-4E1C-9A8E-3B1D2C4F5A60");
    result.startedAt = 1798483875.123456;
    result.systemStateSamples = {{0.0, PerformanceThermalState::nominal, false}};
    result.thermalStateSamples = {{3, PerformanceThermalState::fair}};
    result.environment = {.deviceModelIdentifier = "unknown",
                          .operatingSystemVersion = "6.1.0",
                          .operatingSystemBuild = "#1 SMP",
                          .architecture = "x86_64",
                          .metalDeviceName = "llvmpipe",
                          .metalDeviceRegistryID = 0xFFFFFFFFFFFFFFFF,
                          .viewWidthPoints = 1280,
                          .viewHeightPoints = 720,
                          .drawableWidthPixels = 1280,
                          .drawableHeightPixels = 720,
                          .gameplayLogicalWidth = 426,
                          .gameplayLogicalHeight = 240,
                          .displayScale = 3,
                          .requestedRefreshRateHz = 60,
                          .observedRefreshRateHz = 59.94};
    result.provenance = {"1.0.0", "1", "abc123", std::nullopt, "RelWithDebInfo", "g++ 12", "12.2.0"};
    result.scenarioResults = {scenario("representative-combat", frames(10, 40)),
                              scenario("interface-transitions", frames(60, 30))};
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    result.scenarioResults[1].aiEvidence->gameplayActivitySamples.resize(4);
    return result;
}

std::optional<ResultError> validationError(const PerformanceRunResult& result)
{
    try {
        result.validate();
    } catch (const ResultError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(RunResult, survivesARoundTripBitForBit)
{
    PerformanceRunResult result = validResult();
    result.scenarioResults[0].frameSamples[3].cpuFrameSeconds = std::nextafter(0.1, 1.0);
    result.scenarioResults[1].workloadValidation.reset();
    result.scenarioResults[1].timing.reset();
    result.scenarioResults[1].aiEvidence.reset();
    result.provenance.sourceWorkingTreeFingerprint = "dirty:3f2a";
    const std::string json = result.encode();
    const PerformanceRunResult read = PerformanceRunResult::decode(json);
    EXPECT_EQ(read, result);
    EXPECT_EQ(read.encode(), json);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.scenarioResults[0].frameSamples[3].cpuFrameSeconds),
              std::bit_cast<std::uint64_t>(std::nextafter(0.1, 1.0)));
    EXPECT_EQ(json.find("\"timing\"", json.find("interface-transitions")), std::string::npos);
    EXPECT_NE(json.find("\"platform\" : \"Linux\""), std::string::npos);
}

TEST(RunResult, readsStrictly)
{
    const std::string json = validResult().encode();
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string changed = json;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"\"status\" : \"complete\"", "\"status\" : \"finished\""},
             {"\"mode\" : \"smoke\"", "\"mode\" : \"Smoke\""},
             {"\"mode\" : \"smoke\"", "\"mode\" : \"\""},
             {"\"formatVersion\" : 4", "\"formatVersion\" : 4.5"},
             {"\"lowPowerModeEnabled\" : false,", ""},
             {"\"geometryResolution\" : 1", "\"geometryResolution\" : 0"},
             {"\"geometryResolution\" : 1", "\"geometryResolution\" : 1, \"bloomStrength\" : 1"}}) {
        EXPECT_THROW(PerformanceRunResult::decode(replaced(from, to)), JsonError) << to;
    }
    for (const char* platform : {"iOS", "macOS", "tvOS"}) {
        EXPECT_EQ(
            PerformanceRunResult::decode(replaced("\"Linux\"", fmt::format("\"{}\"", platform))).environment.platform,
            fromRawValue<PerformancePlatform>(platform));
    }
    const PerformanceRunResult withNull =
        PerformanceRunResult::decode(replaced("\"sourceRevision\"", "\"sourceWorkingTreeFingerprint\" : null, "
                                                                    "\"sourceRevision\""));
    EXPECT_FALSE(withNull.provenance.sourceWorkingTreeFingerprint);
}

TEST(RunResult, validatesInOrder)
{
    EXPECT_FALSE(validationError(validResult()));
    PerformanceRunResult empty = validResult();
    empty.scenarioResults.clear();
    EXPECT_FALSE(validationError(empty));

    using Edit = std::function<void(PerformanceRunResult&)>;
    const auto first = [](PerformanceRunResult& result) -> PerformanceScenarioResult& {
        return result.scenarioResults[0];
    };
    const std::vector<std::pair<Edit, std::string>> cases{
        {[](auto& r) {
             r.formatVersion = 3;
             r.status = PerformanceRunStatus::invalid;
         },
         "Performance result format version 3 is unsupported"},
        {[](auto& r) { r.invalidationReasons = {Reason::measurementInterrupted}; },
         "A complete performance run cannot contain invalidation reasons"},
        {[](auto& r) { r.status = PerformanceRunStatus::invalid; },
         "An invalid performance run must contain at least one invalidation reason"},
        {[&](auto& r) {
             first(r).workloadValidation.reset();
             r.environment.viewWidthPoints = -1;
         },
         "Complete performance run has no workload validation for representative-combat"},
        {[&](auto& r) { first(r).workloadValidation->completedCycleCount = 0; },
         "Complete performance run has an unmet workload requirement in representative-combat"},
        {[](auto& r) { r.renderSelection.configuration.wideBloomResolution = BloomResolution::quarter; },
         "A recommended render selection must use the standard render quality configuration"},
        {[](auto& r) { r.environment.viewWidthPoints = infinity; }, "viewWidthPoints must be finite; received inf"},
        {[](auto& r) { r.environment.observedRefreshRateHz = 0; },
         "observedRefreshRateHz must be positive; received 0.0"},
        {[](auto& r) { r.environment.displayScale = 0; }, "displayScale must be positive; received 0"},
        {[&](auto& r) { first(r).scenario.version = 0; },
         "Scenario representative-combat version must be positive; received 0"},
        {[&](auto& r) { first(r).pass.configurationID.clear(); },
         "Scenario representative-combat has an empty configuration ID"},
        {[&](auto& r) { first(r).pass.mode = PerformanceRunMode::sustained; },
         "Scenario representative-combat pass mode sustained does not match run mode smoke"},
        {[](auto& r) { r.scenarioResults.push_back(r.scenarioResults[0]); },
         "Scenario representative-combat duplicates pass baseline repetition 0"},
        {[&](auto& r) { first(r).frameSamples[1].frameIndex = 10; },
         "Scenario representative-combat contains duplicate frame index 10"},
        {[&](auto& r) {
             first(r).frameAggregates.cpuFrameSeconds.p99Seconds =
                 std::nextafter(first(r).frameAggregates.cpuFrameSeconds.p99Seconds, 1.0);
         },
         "Scenario representative-combat frame aggregates do not match its frame samples"},
        {[&](auto& r) { first(r).frameSamples.clear(); }, "Cannot aggregate cpuFrame because no samples were provided"},
        {[&](auto& r) { first(r).frameBudget.missedFrameCount += 1; },
         "Scenario representative-combat frame-budget summary does not match its raw frame samples"},
        {[&](auto& r) { first(r).frameBudget.targetFrameDurationSeconds = 0; },
         "Scenario representative-combat frame-budget summary does not match its raw frame samples"},
        {[&](auto& r) { first(r).memorySamples[0].runElapsedSeconds = -1; },
         "Scenario representative-combat has an invalid memory sample"},
        {[&](auto& r) { first(r).timing->readinessSeconds = std::numeric_limits<double>::quiet_NaN(); },
         "Scenario representative-combat has invalid timing"},
        {[&](auto& r) { first(r).aiEvidence->gameplayActivitySamples.pop_back(); },
         "Scenario representative-combat AI evidence is invalid: Gameplay activity does not cover every measurement "
         "frame"},
        {[](auto& r) {
             r.systemStateSamples.resize(3);
             r.systemStateSamples[2].runElapsedSeconds = -1.0;
         },
         "System-state sample 2 is invalid"},
    };
    for (const auto& [edit, message] : cases) {
        PerformanceRunResult result = validResult();
        edit(result);
        EXPECT_EQ(test::errorText([&] {
                      result.validate();
                      return 0;
                  }),
                  message);
    }
}

TEST(RunResult, letsAnInvalidRunReportNoRefreshRate)
{
    PerformanceRunResult result = validResult();
    result.status = PerformanceRunStatus::invalid;
    result.invalidationReasons = {Reason::insufficientFrameSamples};
    result.environment.observedRefreshRateHz = 0.0;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    result.scenarioResults[0].workloadValidation->completedCycleCount = 0;
    result.renderSelection = PerformanceRenderSelection::custom({{1}, BloomResolution::half, BloomResolution::off});
    EXPECT_FALSE(validationError(result));
    EXPECT_EQ(sortedByRawValue(
                  {Reason::measurementInterrupted, Reason::applicationStateChanged, Reason::measurementInterrupted}),
              (std::vector{Reason::applicationStateChanged, Reason::measurementInterrupted}));
}

}  // namespace
}  // namespace vxm
