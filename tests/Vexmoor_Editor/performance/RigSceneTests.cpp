#include "Vexmoor_Editor/performance/PerformanceRigScene.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using enum PresentationKey;
using Focus = PerformanceRigScene::Focus;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class RigScene : public testing::Test {
protected:
    std::shared_ptr<PerformanceRigScene> show(Int displayScale = 3)
    {
        scene = std::make_shared<PerformanceRigScene>(
            displayScale,
            [this](PerformanceRunMode mode, const PerformanceRenderSelection& selection) {
                starts.emplace_back(mode, selection);
            },
            [this] { ++exports; });
        stage.show(*scene);
        return scene;
    }

    PreparedCampaignPtr campaign = test::prepared();
    test::MenuStage stage;
    std::shared_ptr<PerformanceRigScene> scene;
    std::vector<std::pair<PerformanceRunMode, PerformanceRenderSelection>> starts;
    int exports = 0;
};

TEST_F(RigScene, keysWalkTheFocusAndStepTheCustomValues)
{
    show();
    EXPECT_THAT(stage.texts(), Contains("ESTIMATED DURATION: 11 MIN"));
    stage.tapAll({upArrow, downArrow, downArrow, downArrow});
    EXPECT_EQ(scene->focus(), Focus::start) << "the recommended order skips the custom rows";
    stage.tapAll({downArrow, upArrow, space});
    EXPECT_EQ(scene->focus(), Focus::custom);
    EXPECT_EQ(scene->selection().kind, PerformanceRenderSelectionKind::custom);

    stage.tapAll({downArrow, rightArrow, rightArrow, rightArrow, downArrow, rightArrow, downArrow, rightArrow});
    EXPECT_EQ(scene->customConfiguration(),
              (RenderQualityConfiguration{{3}, BloomResolution::geometry, BloomResolution::quarter}))
        << "at scale 3 the divisors are 1 and 3, and inner glow skips a quarter";
    EXPECT_THAT(stage.texts(), Contains("1/3"));
    EXPECT_THAT(stage.texts(), Contains("ACTIVE: CUSTOM"));

    stage.tapAll({upArrow, upArrow, upArrow, upArrow, space});
    EXPECT_EQ(scene->selection(), PerformanceRenderSelection::recommended());
    EXPECT_EQ(scene->customConfiguration().geometryResolution.divisor, 3) << "kept for the next time";
    stage.tapAll({upArrow, leftArrow});
    EXPECT_EQ(scene->runMode(), PerformanceRunMode::smoke);
    EXPECT_THAT(stage.texts(), Contains("ESTIMATED DURATION: 2 MIN"));
    EXPECT_FALSE(stage.button(">").state().isEnabled && stage.button("<").state().isEnabled);
}

TEST_F(RigScene, startsOnceAndThenTakesNoInput)
{
    stage.hold(space);
    show();
    stage.tapAll({downArrow});
    stage.hold(space, false);
    EXPECT_EQ(scene->focus(), Focus::mode) << "input counts only after everything held at first is let go";
    stage.tapAll({downArrow, downArrow, downArrow, space});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].first, PerformanceRunMode::characterize);
    EXPECT_EQ(starts[0].second, PerformanceRenderSelection::recommended());
    stage.tapAll({upArrow, space, leftArrow});
    stage.clickButton("START");
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(scene->focus(), Focus::start);
    EXPECT_FALSE(stage.button("START").state().isEnabled);

    scene->showCountdown(3);
    EXPECT_THAT(stage.texts(), Contains("STARTING IN 3"));
    EXPECT_THAT(stage.texts(), Not(Contains("START")));
    scene->showResult("RUN COMPLETE", {"REPRESENTATIVE-COMBAT  CPU P95   4.0 MS"});
    EXPECT_THAT(stage.texts(), Contains("EXPORT RESULTS"));
    stage.clickButton("EXPORT RESULTS");
    stage.tapAll({returnOrEnter});
    EXPECT_EQ(exports, 2);
    EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
}

TEST_F(RigScene, pointerPressesActOnlyWhereAllowed)
{
    show(1);
    stage.clickButton(">");  // the mode row's: the custom rows take no press under the recommended selection
    EXPECT_EQ(scene->runMode(), PerformanceRunMode::sustained);
    EXPECT_EQ(stage.renderer().presentationInputSession().owner(), PresentationInputOwner::pointer);
    stage.clickButton("CUSTOM");
    EXPECT_EQ(scene->selection().kind, PerformanceRenderSelectionKind::custom);
    EXPECT_THAT(stage.texts(), Contains("ESTIMATED DURATION: 21 MIN"));
    EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
}

TEST_F(RigScene, everyStateFitsWithEitherFont)
{
    test::forEveryFontAndSize(stage, campaign->terminalFont, [&](const std::string& which) {
        SCOPED_TRACE(which);
        show();
        stage.tapAll({downArrow, space});
        for (int row = 0; row < 6; ++row) {
            EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
            stage.tap(downArrow);
        }
        scene->showCountdown(3);
        EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
        scene->showResult("RUN COMPLETE",
                          {"REPRESENTATIVE-COMBAT  CPU P95   4.0 MS", "MOVING-RENDERING  GPU P95  12.5 MS"});
        EXPECT_THAT(test::layoutProblems(*scene), IsEmpty());
    });
}

TEST(RigSceneDeathTest, refusesSteps)
{
    const PreparedCampaignPtr campaign = test::prepared();
    const auto scene = std::make_shared<PerformanceRigScene>(
        3, [](auto, const auto&) {}, [] {});
    EXPECT_DEATH(scene->moveFocus(2), "Performance rig focus offset must be -1 or 1; received 2");
    EXPECT_DEATH(scene->adjust(0), "Performance rig adjustment offset must be -1 or 1; received 0");
    EXPECT_DEATH(scene->perform(PerformanceRigScene::Action::exportResults),
                 "Performance result export is unavailable during setup");
}

}  // namespace
}  // namespace vxm
