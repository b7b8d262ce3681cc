#pragma once

#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignContext.h"
#include "tests/support/PlaceholderPackages.h"

#include <gtest/gtest.h>

namespace vxm::test {

/// A screen that draws nothing, and keeps what it was made from.
struct FakeScreen final : Scene, ScenePresentationProviding {
    explicit FakeScreen(std::string kind) : Scene({1, 1}), kind(std::move(kind)) {}

    ScenePresentation scenePresentation() override
    {
        return {std::static_pointer_cast<Scene>(shared_from_this()), ScenePresentationEffect::none()};
    }

    std::string kind;
    std::function<void()> leave;
    std::shared_ptr<GameplayHost> host;
    std::optional<LevelSummary> summary;
    std::function<void(const UpgradeSet&)> buy;
    CampaignSceneFactory::StartMenuActions menu;
    std::optional<StartMenuReturn> returnedFrom;
    CampaignSlotSummaries slots;
    std::function<void(CampaignSlotCommand)> command;
};

/// Makes fake screens and presents them. As with the renderer, a request waits for its hand-off, and allows no other.
class CampaignStage final : public ScenePresenting,
                            public CampaignSceneFactory,
                            public std::enable_shared_from_this<CampaignStage> {
public:
    /// For a campaign of three levels, with 1, 2 and 3 survivors.
    CampaignContext context()
    {
        VXMMap map = smallCampaign();
        std::vector<MapLevel> levels(3, map.levels.front());
        for (std::size_t index = 0; index < levels.size(); ++index) {
            levels[index].id = levelID(index);
            levels[index].survivorCount = static_cast<Int>(index) + 1;
        }
        map.levels = levels;
        return {.presenter = weak_from_this(), .scenes = shared_from_this(), .campaign = prepared(map)};
    }

    static Uuid levelID(std::size_t index) { return {7, index}; }

    /// Finishes the hand-off, if any.
    FakeScreen& shown()
    {
        if (const auto request = std::exchange(pending_, std::nullopt)) {
            soundtrack = request->soundtrackIntent;
            shown_ = std::dynamic_pointer_cast<FakeScreen>(request->makePresentation().contentScene());
        }
        return *shown_;
    }

    void clear()
    {
        pending_.reset();
        shown_.reset();
    }

    /// Wins the shown level, and goes through its summary and briefing.
    void finishLevel(double seconds = 10, Int fragments = 0)
    {
        ASSERT_EQ(shown().kind, "gameplay");
        shown().host->levelCompleted({seconds, 0, 0, fragments, false});
        shown().leave();
        shown().leave();
    }

    PresentationSoundtrackIntent soundtrack;

    void present(ScenePresentationRequest request) override
    {
        EXPECT_FALSE(pending_) << "a request came during a hand-off";
        pending_ = std::move(request);
    }
    bool isChangingPresentation() const override { return pending_.has_value(); }
    void releaseActivePointers() override {}
    void releasePressedKeys() override {}

    StartMenu makeStartMenu(Materials, StartMenuActions actions) override
    {
        const auto screen = make("start menu");
        screen->menu = std::move(actions);
        return {screen, [screen](StartMenuReturn origin) { screen->returnedFrom = origin; }};
    }

    CampaignSlots makeCampaignSlots(Materials, const CampaignSlotSummaries& summaries,
                                    std::function<void(CampaignSlotCommand)> onCommand) override
    {
        const auto screen = make("records");
        screen->slots = summaries;
        screen->command = std::move(onCommand);
        return {screen, [screen](const CampaignSlotSummaries& slots) { screen->slots = slots; }};
    }

    Screen makeGameplay(std::shared_ptr<GameplayHost> host) override
    {
        const auto screen = make("gameplay");
        screen->host = std::move(host);
        return screen;
    }

    Screen makeLevelSummary(Materials, const LevelSummary& summary, Callback onFinished) override
    {
        const auto screen = make("summary", onFinished);
        screen->summary = summary;
        return screen;
    }

    Screen makeUpgrades(Materials, const UpgradeSet&, Int points,
                        std::function<void(const UpgradeSet&)> onFinished) override
    {
        const auto screen = make(fmt::format("shop with {}", points));
        screen->buy = std::move(onFinished);
        return screen;
    }

    Screen makeBriefing(Materials, const MapLevel& level, Callback onFinished) override
    {
        return make(fmt::format("briefing {}", level.survivorCount), onFinished);
    }

    Screen makeConfig(Materials, Callback onBack) override { return make("config", onBack); }
    Screen makeAbout(Materials, Callback onBack) override { return make("about", onBack); }
    Screen makeGameOver(Materials, Callback onContinue) override { return make("game over", onContinue); }
    Screen makeWin(Materials, const std::string& title, Callback onRestart) override
    {
        return make("win: " + title, onRestart);
    }

private:
    static std::shared_ptr<FakeScreen> make(std::string kind, Callback leave = {})
    {
        auto screen = std::make_shared<FakeScreen>(std::move(kind));
        screen->leave = std::move(leave);
        return screen;
    }

    std::optional<ScenePresentationRequest> pending_;
    std::shared_ptr<FakeScreen> shown_;
};

/// A stage with its campaign.
class CampaignTest : public testing::Test {
protected:
    // The shown screen holds its session, whose context holds the stage.
    ~CampaignTest() override { stage->clear(); }

    FakeScreen& shown() { return stage->shown(); }
    static Uuid level(std::size_t index) { return CampaignStage::levelID(index); }

    std::shared_ptr<CampaignStage> stage = std::make_shared<CampaignStage>();
    CampaignContext context = stage->context();
};

}  // namespace vxm::test
