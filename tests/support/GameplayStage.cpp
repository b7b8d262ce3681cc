#include "tests/support/GameplayStage.h"

#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm::test {

RecordingGameplayHost::RecordingGameplayHost(PreparedCampaignPtr campaign, const GameplaySetup& setup)
    : campaign_(std::move(campaign)),
      setup_(setup),
      stats_(setup.upgrades, campaign_->kestrix),
      services_{std::make_shared<InterfaceSoundLog>(), audio, audio,
                std::make_shared<InMemoryFeedbackPreferencesController>(),
                std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{}, 3)}
{
}

void RecordingGameplayHost::levelCompleted(const LevelAttemptResult& attemptResult)
{
    outcomes.emplace_back("completed");
    result = attemptResult;
}

GameplayStage::GameplayStage(const PreparedCampaignPtr& campaign, const GameplaySetup& setup)
    : session(std::make_shared<RecordingGameplayHost>(campaign, setup)),
      scene(GameScene::make(session, RandomGenerator(setup.seed)))
{
    const TerminalFontScope font(campaign->terminalFont);
    renderer().setTerminalFont(campaign->terminalFont);
    show(scene->scenePresentation());
}

std::vector<NodePtr> GameplayStage::bullets() const
{
    std::vector<NodePtr> nodes;
    for (const PhysicsBody* body : scene->physicsWorld().bodies()) {
        if (body->categoryBitMask() & PhysicsCategory::projectiles)
            nodes.push_back(body->node()->shared_from_this());
    }
    return nodes;
}

void GameplayStage::assemble()
{
    runUntil([&] { return play().tankAssemblyPhase() == TankAssemblyPhase::complete; });
}

void GameplayStage::start()
{
    assemble();
    tap(PresentationKey::w);
}

void GameplayStage::drive(std::function<DriveInput()> provider)
{
    scene->performanceHooks().performanceDriveInputProvider = std::move(provider);
}

DriveInput GameplayStage::towards(Point point) const
{
    return {.stickDirection = tank().directionTo(point).normalized(), .stickMagnitude = 1, .movementHeld = true};
}

}  // namespace vxm::test
