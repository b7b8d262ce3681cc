#pragma once

#include "Platform/scene/Scene.h"
#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/GameplayRasterGeometry.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"

namespace vxm::test {

/// The least that the gameplay chain accepts: a grey floor, and whatever a test puts on it, behind a line of sight.
class SightScene : public Scene,
                   public PresentedSceneLifecycle,
                   public GameplayPostProcessProviding,
                   public GameplayLineOfSightProviding,
                   public GameplayEmissiveProjectionProviding {
public:
    SightScene()
    {
        setAnchorPoint({0.5, 0.5});
        terrain->setAnchorPoint({0.5, 0.5});
        terrainRoot->add<SpriteNode>(Color::gray(0.35), Size{2000, 2000});
        motifs->setHidden(true);
    }

    ScenePresentation presentation()
    {
        return {std::static_pointer_cast<Scene>(shared_from_this()),
                terrain,
                nullptr,
                nullptr,
                ScenePresentationEffect::gameplay(),
                ScenePresentationRasterization::native};
    }

    static std::vector<Point> square(double radius)
    {
        return {{-radius, -radius}, {radius, -radius}, {radius, radius}, {-radius, radius}};
    }

    std::shared_ptr<Scene> terrain = std::make_shared<Scene>();
    NodePtr terrainRoot = terrain->add();
    NodePtr root = add();
    NodePtr cropped = root->add();
    NodePtr motifs = root->add();
    GameplayLineOfSightState sight{.revision = 1, .polygon = square(50), .featherWidth = 8};
    GamePostProcess process;
    Point camera;

    void beginPresentation(const PresentationMetrics& metrics) override { updatePresentationMetrics(metrics); }
    void endPresentation() override {}

    void updatePresentationMetrics(const PresentationMetrics& metrics) override
    {
        visibleSize_ = GameplayPixelGrid(metrics.drawableSize).logicalSize;
        setSize(GamePostProcess::sceneSize(visibleSize_));
        terrain->setSize(size());
    }

    void setRasterScale(Size scale) override
    {
        root->setPosition(gameplayCameraRasterAlignment(camera, scale, size(), anchorPoint()).alignedTranslation);
        terrainRoot->setPosition(root->position());
    }

    Size gameplayVisibleSize() const override { return visibleSize_; }
    Point exactGameplayCameraTranslation() const override { return camera; }
    GamePostProcess postProcess() const override { return process; }
    Node& worldRoot() const override { return *root; }
    Node& terrainProjectionWorldRoot() const override { return *terrainRoot; }
    GameplayLineOfSightState lineOfSightSnapshot() const override { return sight; }
    void emissiveProjection() const override {}
    Node& visibilityCropNode() const override { return *cropped; }
    Node& keyWallMotifContainer() const override { return *motifs; }

private:
    Size visibleSize_;
};

}  // namespace vxm::test
