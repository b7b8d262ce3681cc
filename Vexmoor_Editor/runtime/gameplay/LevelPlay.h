#pragma once

#include "Vexmoor_Editor/runtime/gameplay/Combatants.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayCamera.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelAttempt.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlayDelegate.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelTriggers.h"
#include "Vexmoor_Editor/runtime/gameplay/Objectives.h"
#include "Vexmoor_Editor/runtime/gameplay/Powerups.h"
#include "Vexmoor_Editor/runtime/gameplay/ScreenGlitch.h"
#include "Vexmoor_Editor/runtime/gameplay/contacts/ContactQueue.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyArrivals.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyDirector.h"
#include "Vexmoor_Editor/runtime/gameplay/player/TankAssembly.h"
#include "Vexmoor_Editor/runtime/overlay/HUDState.h"
#include "Vexmoor_Editor/runtime/rules/GameplayMusicReducer.h"
#include "Vexmoor_Editor/runtime/world/LevelWorld.h"

namespace vxm {

/// One attempt at a level. It builds the features, and fixes the order in which they act in a frame.
class LevelPlay final : private LevelWorldDelegate {
public:
    /// The parts of the scene that an attempt works with. They must outlive it.
    struct Stage {
        GameplayHost& host;
        LevelPlayDelegate& delegate;
        const WorldLayers& layers;
        PhysicsWorld& physics;
        GameplayCamera& camera;
        ScreenGlitch& glitch;
        const PerformanceHooks& hooks;
        NodePtr tankTransitionContainer;
    };

    /// Sets up the host's current level, frozen until the first movement or shot.
    LevelPlay(const Stage& stage, RandomGenerator generator);

    const LevelAttempt& attempt() const { return attempt_; }
    const LevelWorld& world() const { return world_; }
    const Combatants& combatants() const { return combatants_; }
    TankAssemblyPhase tankAssemblyPhase() const { return assembly_.phase(); }
    bool anyEnemySeesPlayer() const { return director_.anyEnemySeesPlayer(); }
    GameplayMusicMix musicMix() const { return music_.mix(); }
    HUDState hudState() const;
    /// Nothing while the radar is to be dark.
    std::optional<RadarTargets> radarTargets() const;

    // One frame, in this order.
    void update(const GameplayFrame& frame);
    void enqueueContact(const PhysicsContact& contact) { contacts_.enqueueContact(contact); }
    void didSimulatePhysics(const GameplayFrame& frame);
    void didFinishUpdate();

    /// For a pause or a message. The tank comes out of it at rest.
    void interrupt();
    /// Controls that are still held from the menu or the message do nothing until they are let go.
    void resume() { latches_.engage(); }
    void tearDown();

private:
    void populateLevel();
    void setSimulationSpeed(double speed) const;

    void advanceEnding(double elapsed);
    void advanceAssembly(const DriveInput& input, double elapsed);
    void awaitFirstInput(const DriveInput& input, double currentTime);
    void advanceAttempt(const DriveInput& input, const GameplayFrame& frame);
    bool firePlayerShot(double currentTime);

    /// Returns how many of the contacts that counted were an enemy projectile's.
    Int processPhysicsContacts();
    /// Returns whether the contact is the tank's with a flag, a pickup or the exit.
    bool processPickupContact(const PhysicsContact& contact);
    void applyPowerup(const MapPowerup& powerup);
    void updateCameraTranslation();
    void evaluateTriggers();
    void emitActivityObservation(const GameplayFrame& frame, Int enemyProjectileContactCount) const;
    void endAttempt();

    NodePtr tankNode() const override;
    std::vector<NodePtr> enemyNodes() const override;
    bool isTankKnockedBack() const override { return combatants_.tank.isKnockedBack(now()); }
    void laserDidHitTank(Vector direction) override { combat_.laserDidHitTank(direction, now()); }
    void laserDidHitEnemy(const Node& enemy, Vector direction) override;
    void removeProjectile(Node& projectile) override { combatants_.projectiles.remove(projectile); }
    void staticEnvironmentDidChange() override { director_.invalidateStaticEnvironment(); }

    /// The time of hits: that of the last finished update.
    double now() const { return lastUpdateTime_.value_or(0); }

    Stage stage_;
    GameplayContext context_;
    LevelAttempt attempt_;
    LevelWorld world_;
    LevelTriggers triggers_;
    Combatants combatants_;
    TankAssembly assembly_;
    Objectives objectives_;
    Powerups powerups_;
    EnemyArrivals arrivals_;
    EnemyDirector director_;
    Combat combat_;
    ContactQueue contacts_;
    ReleaseLatches latches_;
    GameplayMusicReducer music_;
    Int authoredEnemyCount_ = 0;
    std::optional<double> lastUpdateTime_;
    std::optional<LevelAttemptResult> pendingLevelCompletionResult_;
};

}  // namespace vxm
