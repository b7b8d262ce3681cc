#include "Vexmoor_Editor/performance/PerformanceFixtureCampaign.h"

#include "Platform/base/Error.h"

#include <algorithm>
#include <cstdlib>

namespace vxm {
namespace {

/// Where the tank starts. Its drive is a script played blind, and an enemy standing on the script's way bends the
/// tank's path by however the frames fall. From the middle of the ring of enemies of spawn table 2, one run in a few
/// dozen ended with the camera short of its travel, and from the middle of spawn table 1 one in eight just made it.
/// From these cells the first cycle's path runs clear of where the enemies stand, and they follow it firing.
MapCell startCell(PerformanceFixtureWorkload workload)
{
    using enum PerformanceFixtureWorkload;
    switch (workload) {
    case representativeCombat: return {18, 18};
    case movingRendering:
    case combatBurst: return {9, 16};           // beside the ring's west side, driving out of it
    case interfaceTransitions: return {16, 9};  // its eight enemies stand along one side: near them, or none sees it
    case aiCongestion:
    case aiRoutingOverload: break;  // their travel is not counted: the crossroads they test lie around the middle
    }
    return {16, 16};
}

/// The one corner that no fixture's drive comes near: reaching the exit would end the case.
constexpr MapCell exitCell{30, 30};
/// More than any fixture's fire can take away in a case.
constexpr Int indestructible = 1'000'000;

/// The cells of a square ring around the start, from `inner` to `outer` cells away.
std::set<MapCell> ring(MapCell startCell, Int inner, Int outer, const std::set<MapCell>& blocked)
{
    std::set<MapCell> cells;
    for (Int y = startCell.y - outer; y <= startCell.y + outer; ++y) {
        for (Int x = startCell.x - outer; x <= startCell.x + outer; ++x) {
            const Int distance = std::max(std::abs(x - startCell.x), std::abs(y - startCell.y));
            if (distance >= inner && x > 0 && y > 0 && x < 31 && y < 31 && !blocked.contains({x, y}))
                cells.insert({x, y});
        }
    }
    return cells;
}

}  // namespace

const std::array<std::string, 2>& performanceFixtureManagerMessages()
{
    static const std::array<std::string, 2> messages{"Signal check. Keep moving, recruit.",
                                                     "Second check. Telemetry looks clean."};
    return messages;
}

VXMWAD performanceFixturePackage(const VXMWAD& base, const PerformanceCampaignFixture& fixture)
{
    VXMMap map = base.campaign();
    const auto wall = std::ranges::find_if(*map.tiles, [](const MapTile& tile) {
        return tile.collidable && tile.blocksVision && !tile.source.isKeyOrTouchWall();
    });
    if (wall == map.tiles.end())
        throw Error("The performance fixtures need a package with a solid tile");

    std::vector<MapMob> mobs;
    for (const MapMob& mob : *map.mobs) {
        if (mob.configuration.archetype == MapMobArchetype::Kind::mobile && mobs.size() < 3)
            mobs.push_back(mob);
    }
    if (mobs.size() < 3)
        throw Error("The performance fixtures need a package with three mobile mobs");
    for (std::size_t index = 0; index < mobs.size(); ++index) {
        mobs[index].id = PerformanceCampaignFixture::mobIdentifiers()[index];
        mobs[index].configuration.hitPoints = indestructible;
    }

    MapLevel level;
    if (!map.levels.empty()) {
        const MapLevel& model = map.levels.front();
        level.floorImagePath = model.floorImagePath;
        level.idleMusicPath = model.idleMusicPath;
        level.fightMusicPath = model.fightMusicPath;
    }
    level.id = fixture.levelID;
    level.width = 32;
    level.height = 32;
    const bool isInterfaceFixture = fixture.workload == PerformanceFixtureWorkload::interfaceTransitions;
    level.startCell = startCell(fixture.workload);
    level.exitCell = exitCell;
    std::vector<MapPlacement> placements;
    std::set<MapCell> blocked;
    for (const MapCell cell : fixture.wallCells) {
        placements.push_back({wall->id, cell.x, cell.y});
        blocked.insert(cell);
    }
    level.placements = placements;
    level.entities = fixture.enemySpawns;
    if (isInterfaceFixture) {
        const auto& messages = performanceFixtureManagerMessages();
        level.triggers = {
            {Uuid{0x20000000, 0xB107'0001}, ring(level.startCell, 2, 3, blocked),
             MapTriggerAction::managerMessage(messages[0])},
            {Uuid{0x20000000, 0xB107'0002}, ring(level.startCell, 5, 7, blocked),
             MapTriggerAction::managerMessage(messages[1])},
        };
    }

    map.id = fixture.campaignID;
    map.mobs = mobs;
    map.levels = {level};
    map.kestrix.healthCapacity = fixture.playerHealthCapacity;
    return VXMWAD(map, base.assetFiles());
}

}  // namespace vxm
