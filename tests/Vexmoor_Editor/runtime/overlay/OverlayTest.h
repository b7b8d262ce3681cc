#pragma once

#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm::test {

/// The least gameplay that an overlay can lie on: it forwards the keys, and keeps what it is told.
struct FakeGameplay final : Scene, PresentationKeyboardReceiving, GameOverlayDelegate {
    void receiveKey(const std::optional<PresentationKeyEvent>& event) override
    {
        overlay->pauseKeyboardStateDidChange(event);
    }

    void gameplayDidPause() override { calls.emplace_back("pause"); }
    void gameplayDidResume() override { calls.emplace_back("resume"); }
    void abandonAttempt(PauseConfirmationIntent intent) override
    {
        calls.emplace_back(intent == PauseConfirmationIntent::restart ? "restart" : "quit");
    }

    GameOverlayScene* overlay = nullptr;
    std::vector<std::string> calls;
};

/// An overlay on a stage, for a campaign with a key.
class OverlayTest : public testing::Test {
protected:
    void show()
    {
        gameplay->overlay = overlay.get();
        stage.show({gameplay, nullptr, overlay, overlay->managerEffectScene(), ScenePresentationEffect::none(),
                    ScenePresentationRasterization::native});
        stage.step();
    }

    PreparedCampaignPtr campaign =
        prepared(playableCampaign({drawnLevel({"S.k.#..", "....D.E", "....D..", "....#.."})}));
    std::shared_ptr<InterfaceSoundLog> sounds = std::make_shared<InterfaceSoundLog>();
    std::shared_ptr<FakeGameplay> gameplay = std::make_shared<FakeGameplay>();
    /// Some of everything the HUD shows but keys.
    static HUDState sampleHUD()
    {
        return {.energy = 2,
                .energyCapacity = 5,
                .health = 10,
                .healthCapacity = 10,
                .shieldRechargeDuration = 3,
                .shieldRechargeElapsedTime = 1.5,
                .authoredFlagCount = 3,
                .remainingFlagCount = 2,
                .campaignElapsedTime = 3600,
                .attemptElapsedTime = 59.9};
    }

    std::shared_ptr<GameOverlayScene> makeOverlay() const
    {
        return std::make_shared<GameOverlayScene>(
            campaign,
            GameServices{sounds, nullptr, nullptr, std::make_shared<InMemoryFeedbackPreferencesController>(),
                         std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{}, 3)},
            gameplay);
    }

    std::shared_ptr<GameOverlayScene> overlay = makeOverlay();
    MenuStage stage;
};

}  // namespace vxm::test
