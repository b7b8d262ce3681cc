#include "Vexmoor_Editor/frontend/upgrades/UpgradeScene.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using enum PresentationKey;
using enum UpgradeTrack;
using Sound = InterfaceSound;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class UpgradeSceneTest : public testing::Test {
protected:
    void open(Int points, const UpgradeSet& owned = {}, UpgradePlatform platform = UpgradePlatform::mac)
    {
        const PreparedUpgradePreviewAssets assets(campaign->gameplayAssets, campaign->shaders.hitGlitch,
                                                  campaign->shaders.upgradePreviewReset);
        scene = std::make_shared<UpgradeScene>(
            owned, points, campaign->kestrix, assets, sounds, [this](const UpgradeSet& set) { plans.push_back(set); },
            platform);
        stage.show(*scene);
    }

    /// Too low for all eight rows.
    void openScrolling()
    {
        stage.resize({640, 360});
        open(5, {}, UpgradePlatform::touch);
    }

    const UpgradeRenderState& state() const { return scene->screen().renderState(); }
    const UpgradeLayout& layout() const { return *scene->screen().layoutResult(); }
    Point inView(UpgradeTrack track) const { return stage.viewLocation(layout().rowRect(track).center()); }

    PreparedCampaignPtr campaign = test::prepared();
    std::shared_ptr<test::InterfaceSoundLog> sounds = std::make_shared<test::InterfaceSoundLog>();
    test::MenuStage stage;
    std::shared_ptr<UpgradeScene> scene;
    std::vector<UpgradeSet> plans;
};

TEST_F(UpgradeSceneTest, ThePlanIsHandedOverOnceAndAHeldKeyCannotStartIt)
{
    stage.holdGamepad({.dpad = {.y = 1}, .buttonA = true});
    open(2);
    stage.holdGamepad({});
    EXPECT_THAT(stage.texts(), IsSupersetOf({"UPGRADE POINTS: 2", "SKIP", "NEXT LEVEL 1/10 · COST 1",
                                             "AT LEVEL 1: MAX HEALTH 10 → 11. SURVIVE ONE MORE 1-DAMAGE HIT.",
                                             "READY · 1 POINTS REMAIN AFTER ADD"}));

    // The second Return spends the last point, so the third finds the focus on UNDO.
    stage.tapAll({rightArrow, returnOrEnter, returnOrEnter, returnOrEnter, escape});
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::focus, Sound::increment, Sound::increment, Sound::decrement));
    EXPECT_THAT(stage.texts(), IsSupersetOf({"UPGRADE POINTS: 1", "DEPLOY", "LVL 1/10"}));

    stage.tapAll({upArrow, upArrow, space, space, downArrow});
    stage.clickButton("DEPLOY");
    EXPECT_THAT(plans, ElementsAre(UpgradeSet{{durability, 1}}));
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::focus, Sound::focus, Sound::activate));
}

TEST_F(UpgradeSceneTest, TheFocusPassesOverDisabledButtonsAndSoundsOnlyWhenItMoves)
{
    using enum UpgradeButton;
    const std::pair<PresentationKey, UpgradeFocus> steps[] = {{leftArrow, durability},
                                                              {downArrow, driveSpeed},
                                                              {rightArrow, add},
                                                              {rightArrow, add},
                                                              {downArrow, add},
                                                              {leftArrow, driveSpeed},
                                                              {w, durability},
                                                              {w, finish},
                                                              {w, finish},
                                                              {s, durability},
                                                              {s, driveSpeed},
                                                              {s, energy},
                                                              {s, fireRate},
                                                              {s, damage},
                                                              {s, radar},
                                                              {d, radar},
                                                              {s, shield},
                                                              {s, autoAim},
                                                              {downArrow, add}};
    open(1);
    for (int index = 0; const auto& [key, focus] : steps) {
        SCOPED_TRACE(index++);
        const bool moves = state().interaction.focus != focus;
        stage.tap(key);
        EXPECT_EQ(state().interaction.focus, focus);
        EXPECT_EQ(sounds->take().size(), moves ? 1U : 0U);
    }
}

TEST(UpgradeRenderState, WordsWhatTheNextTierCostsOrThatThereIsNone)
{
    struct Case {
        UpgradeTrack track;
        UpgradeDraft draft;
        std::string level;
        std::string status;
    };
    const Case cases[] = {{radar, {{}, 1}, "NEXT LEVEL 1/2 · COST 3", "NEED 2 MORE UPGRADE POINTS"},
                          {damage, {{{damage, 1}}, 5}, "NEXT LEVEL 2/4 · COST 2", "READY · 3 POINTS REMAIN AFTER ADD"},
                          {shield, {{{shield, 1}, {shield, 2}}, 1}, "LEVEL 2/2 · MAXIMUM", "MAXIMUM INSTALLED"},
                          {shield, {{{shield, 1}}, 12, {{shield, 2}}}, "LEVEL 2/2 · MAXIMUM", "MAXIMUM PLANNED"}};
    const auto campaign = test::prepared();
    for (const auto& [track, draft, level, status] : cases) {
        const auto request = UpgradePreviewRequest::make(previewSelection(track, draft), campaign->kestrix);
        const auto state = UpgradeRenderState::make(track, draft, request, {});
        EXPECT_EQ(state.detailLevelText, level);
        EXPECT_EQ(state.statusText, status);
        EXPECT_EQ(state.balanceLayoutText, draft.startingPoints > 9 ? "UPGRADE POINTS: 00" : "UPGRADE POINTS: 0");
    }
}

TEST_F(UpgradeSceneTest, APressThatOutlivesAChangeOfThePlanDoesNothing)
{
    open(5);
    const Point energyRow = inView(energy);
    stage.input().mouseDown(energyRow);
    stage.tapAll({rightArrow, space});
    stage.input().mouseUp(energyRow);
    EXPECT_EQ(state().selectedTrack, durability);

    stage.click(layout().rowRect(energy).center());
    stage.clickButton("UNDO");
    stage.clickButton("ADD LEVEL");
    EXPECT_EQ(state().stagedUpgrades, (UpgradeSet{{durability, 1}, {energy, 1}}));

    stage.input().mouseMoved(stage.viewLocation(layout().undoButton.center()));
    EXPECT_TRUE(stage.button("UNDO").showsHover());
    stage.input().mouseMoved(energyRow);
    EXPECT_FALSE(state().interaction.hoveredFocus);
}

TEST_F(UpgradeSceneTest, TheListScrollsByDragWheelAndFocus)
{
    openScrolling();
    ASSERT_TRUE(layout().scrollIndicator);
    EXPECT_DOUBLE_EQ(layout().scrollIndicator->thumb.maxY(), layout().listViewport.maxY());
    EXPECT_FALSE(scene->screen().commandAt(layout().rowRect(shield).center()));

    const Point start = inView(fireRate);
    stage.input().mouseDown(start);
    stage.input().mouseMoved(start - Vector{0, 20});
    stage.input().mouseUp(start - Vector{0, 20});
    EXPECT_NEAR(layout().listOffset, 24, 1e-9);
    EXPECT_EQ(state().selectedTrack, durability);

    stage.input().scroll(stage.viewLocation(layout().previewViewport.center()), 1, true);
    stage.input().scroll(start, -10, false);
    EXPECT_NEAR(layout().listOffset, 12, 1e-9);
    stage.input().scroll(start, 50, true);
    EXPECT_EQ(layout().listOffset, layout().maximumListOffset);
    EXPECT_NEAR(layout().scrollIndicator->thumb.minY(), layout().listViewport.minY(), 1e-9);

    stage.tap(downArrow);
    EXPECT_NEAR(layout().rowRect(driveSpeed).maxY(), layout().listViewport.maxY(), 1e-9);
    stage.tapAll({s, s, s, s, s, s});
    EXPECT_NEAR(layout().listOffset, layout().maximumListOffset, 1e-9);

    stage.resize({1280, 720});
    stage.step();
    EXPECT_FALSE(layout().scrollIndicator);
    EXPECT_EQ(state().interaction.listOffset, 0);
}

TEST_F(UpgradeSceneTest, EveryTrackFitsOnEveryPlatformAndTheTextShrinksOnlyWhereItMust)
{
    struct Case {
        UpgradePlatform platform;
        Size view;
        double fontSize;
        bool shrinks;
    };
    // In the last, the text is as wide for its pane as a square-celled font's is in the first.
    const Case cases[] = {{UpgradePlatform::mac, {1280, 720}, 36, false},
                          {UpgradePlatform::television, {1920, 1080}, 29, false},
                          {UpgradePlatform::touch, {1024, 576}, 17, false},
                          {UpgradePlatform::mac, {768, 720}, 36, true}};
    for (const auto& [platform, view, fontSize, shrinks] : cases) {
        stage.host()->teardownPresentation();
        stage.resize(view);
        open(12, {}, platform);
        for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
            SCOPED_TRACE(fmt::format("{} at {}", displayName(track), view.width));
            ASSERT_THAT(stage.texts(), Contains(displayName(track)).Times(2));
            const auto status = scene->descendantNamed<LabelNode>("upgrade-detail-status");
            EXPECT_EQ(status->fontSize() < 0.999 * fontSize * scene->size().height / view.height, shrinks);
            EXPECT_GE(status->frame().minY(), layout().addButton.maxY());
            EXPECT_LE(layout().undoButton.maxX(), scene->frame().maxX());
            EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
            stage.tap(downArrow);
        }
    }
}

// The detail lines keep their fixed spacing under one another, a third of a line, which glowing letters crowd.
TEST_F(UpgradeSceneTest, EveryTrackFitsWithEitherFont)
{
    test::forEveryFontAndSize(stage, campaign->terminalFont, [&](const std::string& which) {
        open(3, {{durability, 1}});
        for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
            SCOPED_TRACE(fmt::format("{} with the {}", displayName(track), which));
            EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
            stage.tap(downArrow);
        }
    });
}

TEST_F(UpgradeSceneTest, ThePreviewRunsOnThroughFocusMovesAndGlitchesInsideItsViewport)
{
    open(5);
    ASSERT_TRUE(stage.runUntil([&] { return scene->boundedGameplayGlitch().has_value(); }));
    EXPECT_TRUE(layout().previewViewport.contains(scene->boundedGameplayGlitch()->region));

    stage.tap(rightArrow);
    EXPECT_TRUE(scene->boundedGameplayGlitch());
    stage.tap(space);
    EXPECT_FALSE(scene->boundedGameplayGlitch());
}

}  // namespace
}  // namespace vxm
