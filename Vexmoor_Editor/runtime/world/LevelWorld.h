#pragma once

#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"
#include "Vexmoor_Editor/runtime/world/LevelWorldDelegate.h"
#include "Vexmoor_Editor/runtime/world/LineOfSight.h"
#include "Vexmoor_Editor/runtime/world/Terrain.h"
#include "Vexmoor_Editor/runtime/world/lasers/LaserField.h"
#include "Vexmoor_Editor/runtime/world/lasers/LaserHits.h"
#include "Vexmoor_Editor/runtime/world/walls/BreachPanels.h"
#include "Vexmoor_Editor/runtime/world/walls/KeyWalls.h"

#include <map>
#include <set>
#include <span>
#include <vector>

namespace vxm {

/// The map of one attempt at a level: terrain, walls that open, keys, lasers and sight, kept consistent with each
/// other and with the enemies' view of them.
class LevelWorld {
public:
    /// Builds the level into empty layers, seen from its start cell. The arguments must outlive the world. The
    /// delegate is not called yet.
    LevelWorld(const PreparedCampaign& campaign, const MapLevel& level, const WorldLayers& layers,
               LevelWorldDelegate& delegate);
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    const MapGrid& grid() const { return context_.grid; }
    const EnemyWorldContext& enemyWorld() const { return enemyWorld_; }
    GameplayLineOfSightState lineOfSightSnapshot() const { return sight_.snapshot(); }
    /// The level's keys are laid out through this, with its other entities.
    KeyInventory& keys() { return keys_; }
    const KeyInventory& keys() const { return keys_; }

    // Before the physics step.

    /// Animates the beams, the reveal and the breach panels' flicker, whether or not the attempt runs.
    void advancePresentation(double elapsed);
    /// Counts down the disrupted endpoints while the attempt runs. A beam that returns hits what stands in it.
    void advanceLaserField(double elapsed);

    // After it, on every frame and in this order, with the contacts that began. What is returned was not used up.

    std::vector<PhysicsContact> consumeLaserProjectileContacts(std::span<const PhysicsContact> contacts);
    /// Collects keys, then opens walls.
    void processKeyWallContacts(std::span<const PhysicsContact> contacts);
    std::vector<PhysicsContact> consumeBreachPanelProjectileContacts(std::span<const PhysicsContact> contacts);
    /// Looks from where the tank is now.
    void updateLineOfSight();

private:
    void refreshStaticMap(const std::set<MapCell>& openedCells, VisibilityRevealStyle style);
    void synchronizeLasers();
    void publishSolidCells();
    bool publishBeams();
    void refreshNavigation();
    Point sightOrigin() const;

    const WorldContext context_;
    LevelWorldDelegate& delegate_;
    Terrain terrain_;
    BreachPanels breachPanels_;
    KeyInventory keys_;
    KeyWalls keyWalls_;
    /// Walls, closed breach panels and closed key walls.
    std::set<MapCell> blockedCells_;
    LaserField lasers_;
    LaserHits laserHits_;
    LineOfSight sight_;
    EnemyWorldContext enemyWorld_;
    /// The cells under the beams that the enemies know of.
    std::set<MapCell> laserNavigationCells_;
};

}  // namespace vxm
