#include "Vexmoor_Editor/runtime/world/LevelWorld.h"

#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

std::set<MapCell> united(std::set<MapCell> cells, std::set<MapCell> more)
{
    cells.merge(more);
    return cells;
}

std::set<MapCell> visionBlockingCells(const WorldContext& context)
{
    std::set<MapCell> cells;
    for (const MapPlacement& placement : context.level.placements) {
        if (context.tiles.find(placement.tileID)->blocksVision)
            cells.insert(cells.end(), placement.cell());
    }
    return cells;
}

}  // namespace

LevelWorld::LevelWorld(const PreparedCampaign& campaign, const MapLevel& level, const WorldLayers& layers,
                       LevelWorldDelegate& delegate)
    : context_(campaign, level, layers),
      delegate_(delegate),
      terrain_(context_),
      breachPanels_(context_, terrain_),
      keys_(context_),
      keyWalls_(context_),
      blockedCells_(united(terrain_.staticBlockedCells(), keyWalls_.closedKeyWallCells())),
      lasers_(context_, terrain_, blockedCells_),
      laserHits_(context_.grid, lasers_, delegate),
      sight_(context_.grid, visionBlockingCells(context_), level.startCell),
      enemyWorld_(context_.grid)
{
    publishSolidCells();
    publishBeams();
    enemyWorld_.setSightTopology(sight_.topology());
    enemyWorld_.rebuildNavigationGraph();
    keyWalls_.updateKeyWallMotifVisibility(sight_.polygon());
}

void LevelWorld::advancePresentation(double elapsed)
{
    lasers_.advanceLaserPresentation(elapsed);
    sight_.advanceVisibilityReveal(elapsed);
    breachPanels_.advanceBreachPanelFlicker(elapsed);
}

void LevelWorld::advanceLaserField(double elapsed)
{
    if (elapsed <= 0)
        return;
    lasers_.advance(elapsed);
    synchronizeLasers();
    laserHits_.simulationWillStep();
}

std::vector<PhysicsContact> LevelWorld::consumeLaserProjectileContacts(std::span<const PhysicsContact> contacts)
{
    std::vector<PhysicsContact> others = laserHits_.consumeContacts(contacts);
    if (others.size() < contacts.size())
        synchronizeLasers();
    return others;
}

void LevelWorld::processKeyWallContacts(std::span<const PhysicsContact> contacts)
{
    keys_.collect(contacts);
    const std::set<MapCell> opened = keyWalls_.openTouchedWalls(contacts, keys_);
    if (!opened.empty())
        refreshStaticMap(opened, VisibilityRevealStyle::keyWall());
}

std::vector<PhysicsContact> LevelWorld::consumeBreachPanelProjectileContacts(std::span<const PhysicsContact> contacts)
{
    std::vector<PhysicsContact> others;
    for (const PhysicsContact& contact : contacts) {
        const NodePtr bullet = liveNode(contact, PhysicsCategory::playerBullet);
        const std::optional<MapCell> panel = bullet ? breachPanels_.panelIn(contact) : std::nullopt;
        if (!panel) {
            others.push_back(contact);
            continue;
        }
        const Vector velocity = bullet->physicsBody()->velocity();
        delegate_.removeProjectile(*bullet);
        breachPanels_.open(*panel, velocity);
        refreshStaticMap({*panel}, VisibilityRevealStyle::breachPanel());
    }
    return others;
}

void LevelWorld::updateLineOfSight()
{
    if (sight_.moveTo(sightOrigin()))
        keyWalls_.updateKeyWallMotifVisibility(sight_.polygon());
}

Point LevelWorld::sightOrigin() const
{
    const NodePtr tank = delegate_.tankNode();
    return tank && tank->parent() ? tank->position() : sight_.origin();
}

/// The one path by which lasers, routes and sight learn that a wall has gone.
void LevelWorld::refreshStaticMap(const std::set<MapCell>& openedCells, VisibilityRevealStyle style)
{
    for (const MapCell cell : openedCells) {
        blockedCells_.erase(cell);
        enemyWorld_.removeSolidCell(cell);
    }
    const LaserSwitches switches = lasers_.rebuildLaserTopology(blockedCells_);
    if (switches.any)
        publishBeams();
    laserHits_.hitActorsInNewlyActiveConnections(switches.newlyActive);
    refreshNavigation();

    sight_.open(openedCells, sightOrigin(), style);
    keyWalls_.updateKeyWallMotifVisibility(sight_.polygon());
}

void LevelWorld::synchronizeLasers()
{
    const LaserSwitches switches = lasers_.synchronize();
    if (switches.any && publishBeams())
        refreshNavigation();
    laserHits_.hitActorsInNewlyActiveConnections(switches.newlyActive);
}

void LevelWorld::publishSolidCells()
{
    std::vector<MapCell> cells(blockedCells_.begin(), blockedCells_.end());
    for (const MapLaserEndpoint& endpoint : lasers_.topology().endpoints)
        cells.push_back(endpoint.cell);
    enemyWorld_.setSolidCells(cells);
}

/// Returns whether other cells than before lie under a beam.
bool LevelWorld::publishBeams()
{
    const std::vector<MapLaserConnection> connections = lasers_.activeConnections();
    enemyWorld_.setActiveBeams(connections);

    std::set<MapCell> cells;
    for (const MapLaserConnection& connection : connections)
        cells.insert(connection.interiorCells.begin(), connection.interiorCells.end());
    std::swap(cells, laserNavigationCells_);
    return cells != laserNavigationCells_;
}

void LevelWorld::refreshNavigation()
{
    enemyWorld_.rebuildNavigationGraph();
    delegate_.staticEnvironmentDidChange();
}

}  // namespace vxm
