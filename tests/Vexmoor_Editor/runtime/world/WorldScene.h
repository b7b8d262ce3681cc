#pragma once

#include "Vexmoor_Editor/runtime/world/LevelWorld.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

#include <string_view>
#include <vector>

namespace vxm::test {

/// The least scene that plays a `LevelWorld`: real physics, a tank at the start, and a record of what the world asked.
class WorldScene : public Scene, public LevelWorldDelegate {
public:
    static constexpr double frameInterval = 1.0 / 64;

    /// The rows are those of `drawnLevel`.
    static std::shared_ptr<WorldScene> make(const std::vector<std::string_view>& rows);
    explicit WorldScene(PreparedCampaignPtr preparedCampaign, std::size_t levelIndex = 0);

    Point at(MapCell cell) const { return world.grid().scenePosition(cell); }
    NodePtr addEnemy(Point position);
    NodePtr shoot(MapCell from, Vector velocity, PhysicsMasks masks = BodyMasks::playerBullet);
    void play(double seconds);
    /// Holds the tank's velocity for this long.
    void drive(Vector velocity, double seconds);

    /// Null on bare floor.
    const SpriteNode* terrainSprite(MapCell cell) const;
    bool isNavigable(MapCell cell) const { return world.enemyWorld().navGraph()->hasNode(cell); }
    bool sees(MapCell cell) const;

    template <class Assets>
    const Assets& assets(Identifier tileID) const
    {
        return std::get<Assets>(campaign->tileAssets.at(tileID));
    }

    void update(double currentTime) override;
    void didSimulatePhysics() override;

    NodePtr tankNode() const override { return tank; }
    std::vector<NodePtr> enemyNodes() const override { return layers.enemyContainer->children(); }
    bool isTankKnockedBack() const override { return isKnockedBack; }
    void laserDidHitTank(Vector direction) override;
    void laserDidHitEnemy(const Node&, Vector direction) override { enemyHits.push_back(direction.normalized()); }
    void removeProjectile(Node& projectile) override { projectile.removeFromParent(); }
    void staticEnvironmentDidChange() override { ++environmentChanges; }

    const PreparedCampaignPtr campaign;
    const WorldLayers layers{*this};
    LevelWorld world;
    NodePtr tank;
    bool isKnockedBack = false;
    bool areHitsFatal = false;
    /// Unit directions.
    std::vector<Vector> tankHits;
    std::vector<Vector> enemyHits;
    int environmentChanges = 0;

private:
    double time_ = 0;
    std::optional<double> lastUpdateTime_;
    std::vector<PhysicsContact> contacts_;
};

}  // namespace vxm::test
