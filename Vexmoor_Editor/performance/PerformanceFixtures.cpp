#include "Vexmoor_Editor/performance/PerformanceFixtures.h"

#include "Platform/base/Fatal.h"

#include <charconv>
#include <cmath>
#include <mutex>

namespace vxm {
namespace {

using Segment = PerformanceAIHeavyGameplayFixture::DriveScriptSegment;
using Script = PerformanceAIHeavyGameplayFixture::DriveScript;

enum class WallLayout { a, b, c, d };

std::vector<MapCell> wallLayout(WallLayout layout)
{
    std::vector<MapCell> cells;
    for (Int x = 0; x < 32; ++x) {
        cells.push_back({x, 0});
        cells.push_back({x, 31});
    }
    for (Int y = 1; y <= 30; ++y) {
        cells.push_back({0, y});
        cells.push_back({31, y});
    }
    switch (layout) {
    case WallLayout::a:
        cells.insert(cells.end(), {{11, 11}, {12, 11}, {20, 11}, {21, 11}, {11, 20}, {12, 20}, {20, 20}, {21, 20}});
        break;
    case WallLayout::b:
        cells.insert(cells.end(), {{7, 7},
                                   {8, 7},
                                   {7, 8},
                                   {24, 7},
                                   {25, 7},
                                   {25, 8},
                                   {7, 24},
                                   {7, 25},
                                   {8, 25},
                                   {24, 25},
                                   {25, 24},
                                   {25, 25}});
        break;
    case WallLayout::c:
        cells.insert(cells.end(), {{13, 13},
                                   {14, 13},
                                   {18, 13},
                                   {19, 13},
                                   {13, 14},
                                   {19, 14},
                                   {13, 18},
                                   {19, 18},
                                   {13, 19},
                                   {14, 19},
                                   {18, 19},
                                   {19, 19}});
        break;
    case WallLayout::d:
        for (Int y = 5; y <= 26; ++y) {
            if (y != 11 && y != 21) {
                cells.push_back({12, y});
                cells.push_back({20, y});
            }
        }
        break;
    }
    std::vector<MapCell> unique;
    for (const MapCell cell : cells) {
        if (std::ranges::find(unique, cell) == unique.end())
            unique.push_back(cell);
    }
    return unique;
}

const std::vector<MapCell>& spawnTable(int table)
{
    static const std::array<std::vector<MapCell>, 4> tables{{
        {{3, 3},   {8, 3},   {13, 3}, {19, 3},  {24, 3},  {28, 3},  {3, 10},  {28, 10},
         {3, 16},  {28, 16}, {3, 22}, {28, 22}, {3, 28},  {8, 28},  {13, 28}, {19, 28},
         {24, 28}, {28, 28}, {10, 8}, {22, 8},  {10, 24}, {22, 24}, {8, 16},  {24, 16}},
        {{10, 12},
         {10, 16},
         {10, 20},
         {12, 10},
         {12, 22},
         {16, 10},
         {16, 22},
         {20, 10},
         {20, 22},
         {22, 12},
         {22, 16},
         {22, 20},
         {12, 14},
         {12, 18},
         {20, 14},
         {20, 18}},
        {{8, 14},
         {8, 16},
         {8, 18},
         {10, 15},
         {10, 17},
         {12, 14},
         {20, 14},
         {22, 15},
         {22, 17},
         {24, 14},
         {24, 16},
         {24, 18},
         {14, 8},
         {16, 8},
         {14, 24},
         {16, 24}},
        {{8, 10},  {8, 13},  {8, 16},  {8, 19},  {8, 22},  {10, 8},  {10, 12}, {10, 16},
         {10, 20}, {10, 24}, {22, 10}, {22, 13}, {22, 16}, {22, 19}, {22, 22}, {24, 8},
         {24, 12}, {24, 16}, {24, 20}, {24, 24}, {14, 8},  {18, 8},  {14, 24}, {18, 24}},
    }};
    return tables.at(static_cast<std::size_t>(table - 1));
}

Script driveScript(int number)
{
    switch (number) {
    case 1: return {2, {{1, 0, 0, false}, {1, 1, 0, true}, {2, 1, 0.8, true}, {2, 1, -0.8, true}, {2, 1, 0, true}}};
    case 2: return {2, {{1, 0, 0, false}, {3, 1, 0, false}, {2, 1, 0.8, false}, {2, 1, -0.8, false}, {2, 1, 0, false}}};
    default: return {2, {{1, 0, 0, false}, {1, 0, 0.8, true}, {2, 1, 0, true}, {2, 0, -0.8, true}, {2, 1, 0, true}}};
    }
}

MapFacing facingOf(MapCell cell)
{
    if (cell.x < 16)
        return cell.y < 16 ? MapFacing::upRight : MapFacing::downRight;
    return cell.y < 16 ? MapFacing::upLeft : MapFacing::downLeft;
}

struct FixtureRow {
    const char* tag;
    const char* name;
    const char* fingerprint;
    PerformanceFixtureWorkload workload;
    Int enemies;
    Int minimumMoving;
    WallLayout walls;
    int table;
    int script;
    PerformanceFixtureCycleContract contract;
};

PerformanceCampaignFixture build(const FixtureRow& row)
{
    const auto campaignID = Uuid::parse(std::string("00000000-0000-0000-0000-00000000") + row.tag);
    const auto levelID = Uuid::parse(std::string("10000000-0000-0000-0000-00000000") + row.tag);
    if (!campaignID || !levelID)
        fatal("Performance fixture has an invalid fixed UUID");
    const std::optional<std::uint64_t> seed = fixtureSeed(row.tag);
    if (!seed)
        fatal("Performance fixture has an invalid fixed random seed");
    const std::vector<MapCell>& table = spawnTable(row.table);
    if (static_cast<Int>(table.size()) < row.enemies)
        fatal("Performance fixture population exceeds its deterministic spawn capacity");
    PerformanceCampaignFixture fixture;
    fixture.identity = {row.name, 3, row.fingerprint};
    fixture.campaignID = *campaignID;
    fixture.levelID = *levelID;
    fixture.fingerprint = row.fingerprint;
    fixture.workload = row.workload;
    fixture.randomSeed = *seed;
    fixture.expectedEnemyCount = row.enemies;
    fixture.minimumMovingEnemyCount = row.minimumMoving;
    fixture.driveScript = driveScript(row.script);
    fixture.cycleContract = row.contract;
    fixture.wallCells = wallLayout(row.walls);
    for (Int index = 0; index < row.enemies; ++index) {
        const MapCell cell = table[static_cast<std::size_t>(index)];
        fixture.enemySpawns.push_back(MapEntityPlacement::mob(
            PerformanceCampaignFixture::mobIdentifiers()[static_cast<std::size_t>(index % 3)], cell, facingOf(cell)));
    }
    return fixture;
}

}  // namespace

std::optional<std::uint64_t> fixtureSeed(std::string_view tag)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value, 16);
    if (tag.empty() || error != std::errc() || end != tag.data() + tag.size() || value == 0)
        return std::nullopt;
    return value;
}

const std::array<Identifier, 3>& PerformanceCampaignFixture::mobIdentifiers()
{
    static const std::array<Identifier, 3> identifiers{"4ad1eb2c-34e3-40de-a3b6-8236a390403d",
                                                       "eff6b6e8-49d8-4f00-b2eb-c34aa3ed478a",
                                                       "f51f5687-785b-4315-99fe-cbe00560b550"};
    return identifiers;
}

const PerformanceCampaignFixture& PerformanceCampaignFixture::fixture(PerformanceAutorunScenario scenario)
{
    using enum PerformanceFixtureWorkload;
    static const std::vector<PerformanceCampaignFixture> fixtures = [] {
        const std::array<FixtureRow, 7> rows{{
            {"B101",
             "representative-combat",
             "representative-combat/v3:32x32:12-enemy:movement-fire",
             representativeCombat,
             12,
             6,
             WallLayout::a,
             1,
             1,
             {8, true, true, 6}},
            {"B102",
             "moving-rendering",
             "moving-rendering/v3:32x32:16-enemy:effects-camera-fire",
             movingRendering,
             16,
             8,
             WallLayout::b,
             2,
             1,
             {8, true, true, 6}},
            {"B103",
             "ai-congestion-expected",
             "ai-congestion-expected/v3:32x32:8-enemy:crossroads",
             aiCongestion,
             8,
             4,
             WallLayout::c,
             3,
             2,
             {10, false, true, 0}},
            {"B104",
             "ai-congestion-maximum",
             "ai-congestion-maximum/v3:32x32:16-enemy:crossroads",
             aiCongestion,
             16,
             8,
             WallLayout::c,
             3,
             2,
             {10, false, true, 0}},
            {"B105",
             "ai-routing-overload",
             "ai-routing-overload/v3:32x32:24-enemy:detours",
             aiRoutingOverload,
             24,
             12,
             WallLayout::d,
             4,
             2,
             {10, false, true, 0}},
            {"B106",
             "combat-burst",
             "combat-burst/v3:32x32:16-enemy:fire-impact",
             combatBurst,
             16,
             8,
             WallLayout::a,
             2,
             3,
             {8, true, true, 6}},
            {"B107",
             "interface-transitions",
             "interface-transitions/v3:32x32:8-enemy:manager-message",
             interfaceTransitions,
             8,
             4,
             WallLayout::a,
             1,
             1,
             {8, true, true, 2}},
        }};
        std::vector<PerformanceCampaignFixture> built;
        built.reserve(rows.size());
        for (const FixtureRow& row : rows)
            built.push_back(build(row));
        return built;
    }();
    return fixtures.at(static_cast<std::size_t>(scenario));
}

const PerformanceScenarioIdentity& identity(PerformanceAutorunScenario scenario)
{
    return PerformanceCampaignFixture::fixture(scenario).identity;
}

std::vector<Segment> PerformanceFixtureDriveController::cycleSegments() const
{
    std::vector<Segment> segments = script.segments;
    if (!segments.empty() && segments.front().isIdle())
        segments.erase(segments.begin());
    return segments;
}

double PerformanceFixtureDriveController::cycleDuration() const
{
    double duration = 0;
    for (const Segment& segment : cycleSegments())
        duration += segment.duration;
    if (!std::isfinite(duration) || duration <= 0)
        fatal("Performance gameplay drive script has an invalid duration");
    return duration;
}

Int PerformanceFixtureDriveController::completedCycleCount(double attemptTime) const
{
    if (!measurementStartedAt)
        return 0;
    if (!std::isfinite(attemptTime) || attemptTime < *measurementStartedAt)
        fatal("Performance drive cycle counter received an invalid attempt time");
    return saturatingInt((attemptTime - *measurementStartedAt) / cycleDuration());
}

Segment PerformanceFixtureDriveController::segmentAt(double scriptTime) const
{
    const std::vector<Segment> cycle = cycleSegments();
    double time = std::max(scriptTime, 0.0);
    if (cycle.size() < script.segments.size()) {
        if (time < script.segments.front().duration)
            return script.segments.front();
        time -= script.segments.front().duration;
    }
    time = std::fmod(time, cycleDuration());
    for (const Segment& segment : cycle) {
        if (time < segment.duration)
            return segment;
        time -= segment.duration;
    }
    return cycle.back();
}

}  // namespace vxm
