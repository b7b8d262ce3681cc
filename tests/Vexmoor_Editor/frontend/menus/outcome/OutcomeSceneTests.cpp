#include "Vexmoor_Editor/frontend/menus/outcome/BriefingScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/GameOverScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/LevelSummaryScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/WinScene.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using enum PresentationKey;
using testing::ElementsAre;
using testing::IsEmpty;

struct SoundRecorder final : InterfaceSoundPlaying {
    void play(InterfaceSound sound) override { played.push_back(sound); }
    std::vector<InterfaceSound> played;
};

class OutcomeSceneTest : public testing::Test {
protected:
    template <class SceneType, class... Arguments>
    void show(Arguments... arguments)
    {
        scene = std::make_shared<SceneType>(arguments..., sounds, [this] { ++finishCount; });
        stage.show(scene->scenePresentation());
        stage.step(0);
    }

    LabelNode& label(std::string_view name) const { return *scene->descendantNamed<LabelNode>(name); }
    CRTButtonNode& button() const { return scene->actionButton(); }

    PreparedCampaignPtr campaign = test::prepared();
    std::shared_ptr<SoundRecorder> sounds = std::make_shared<SoundRecorder>();
    test::SceneStage stage;
    std::shared_ptr<SingleActionScene> scene;
    int finishCount = 0;
};

/// What can be seen of each line.
std::vector<std::string> visibleLines(const Node& typewriter)
{
    std::vector<std::string> lines;
    for (const NodePtr& child : typewriter.children()) {
        const auto& label = dynamic_cast<const LabelNode&>(*child);
        std::size_t length = 0;
        while (length < label.text().size() && label.colorAt(length).alpha > 0)
            ++length;
        lines.push_back(label.text().substr(0, length));
    }
    return lines;
}

TEST_F(OutcomeSceneTest, AKeyHeldFromBeforeMustBeReleasedAndTheSceneFinishesOnce)
{
    show<GameOverScene>();
    scene->presentationActivityDidChange(false);
    stage.input().keyDown(space);
    stage.run(1);
    stage.input().keyUp(space);
    stage.step();
    stage.click({0, 0});
    EXPECT_EQ(finishCount, 0);

    stage.tap(space);
    EXPECT_EQ(finishCount, 1);
    stage.tap(returnOrEnter);
    stage.click(button().hitRect().center());
    EXPECT_EQ(finishCount, 1);
    EXPECT_THAT(sounds->played, ElementsAre(InterfaceSound::activate));
    EXPECT_FALSE(button().state().isHovered);
}

TEST_F(OutcomeSceneTest, TheButtonFollowsThePointer)
{
    show<WinScene>("RESTART");
    EXPECT_EQ(button().title(), "RESTART");
    stage.input().mouseMoved(stage.viewLocation(button().hitRect().center()));
    EXPECT_TRUE(button().showsHover());
    EXPECT_FALSE(button().showsFocus());
    stage.click(button().hitRect().center());
    EXPECT_EQ(finishCount, 1);
}

TEST_F(OutcomeSceneTest, ABriefingIsShownWholeByOnePressAndLeftByTheNext)
{
    show<BriefingScene>(3, "Hold the line.");
    const Node& typewriter = *label("survivorStatus").parent();
    stage.step(2);
    EXPECT_LE(visibleLines(typewriter)[0].size(), std::string_view("SU█").size());
    EXPECT_EQ(button().title(), "SHOW ALL");

    stage.input().keyDown(returnOrEnter);
    stage.run(0.2);
    EXPECT_THAT(visibleLines(typewriter), ElementsAre("SURVIVORS: 3", "", "Hold the line.█"));
    EXPECT_EQ(button().title(), "BEGIN MISSION");
    EXPECT_EQ(finishCount, 0);

    stage.input().keyUp(returnOrEnter);
    stage.step();
    stage.tap(returnOrEnter);
    EXPECT_EQ(finishCount, 1);
}

TEST_F(OutcomeSceneTest, ALongBriefingShrinksToStayAboveTheButton)
{
    std::string text;
    for (int word = 0; word < 400; ++word)
        text += word % 90 == 0 ? "again\n" : "again ";
    show<BriefingScene>(1, text);
    const Node& typewriter = *label("survivorStatus").parent();
    EXPECT_LT(typewriter.yScale(), 1);
    EXPECT_GT(typewriter.convertTo(typewriter.subtreeBounds()->origin(), *scene).y, button().hitRect().maxY());
}

TEST_F(OutcomeSceneTest, TheTypewriterTakesOneStepForACharacterOrABreakAndThenBlinks)
{
    TypewriterNode typewriter("e\u0301\r\n\u2028B", terminalFont(), 21, Color::white());
    typewriter.advance(0.5 / 30);
    const std::vector<std::string> steps[] = {
        {"█", "", ""}, {"e\u0301█", "", ""}, {"e\u0301", "█", ""}, {"e\u0301", "", "█"}, {"e\u0301", "", "B█"}};
    for (const auto& lines : steps) {
        EXPECT_EQ(visibleLines(typewriter), lines);
        typewriter.advance(1.0 / 30);
    }
    typewriter.advance(0.4);
    EXPECT_EQ(visibleLines(typewriter).back(), "B");
}

TEST_F(OutcomeSceneTest, TheSummaryCountsFragmentsIntoPointsBeforeItTakesInput)
{
    show<LevelSummaryScene>(LevelSummary(120, 65.25, 7, 12, 7));
    EXPECT_EQ(label("level-summary-time-value").text(), "01:05.250/02:00.000");
    stage.input().keyDown(space);
    stage.click(button().hitRect().center());

    std::vector<std::string> seen;
    const auto watch = [&] {
        const std::string now =
            fmt::format("{} {} {}", label("level-summary-fragments-value").text(),
                        label("level-summary-conversion-value").text(), label("level-summary-award").text());
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
        return !button().isHidden();
    };
    ASSERT_TRUE(stage.runUntil(watch, 1.85));
    EXPECT_THAT(seen, ElementsAre("7/3 PROCESSING PROCESSING", "6/3 PROCESSING PROCESSING", "5/3 PROCESSING PROCESSING",
                                  "4/3 CREDITED +1 UPGRADE POINT", "4/3 PROCESSING PROCESSING",
                                  "3/3 PROCESSING PROCESSING", "2/3 PROCESSING PROCESSING",
                                  "1/3 CREDITED +2 UPGRADE POINTS", "1/3 CONVERSION COMPLETE +2 UPGRADE POINTS"));

    stage.run(0.5);
    EXPECT_EQ(finishCount, 0);
    stage.input().keyUp(space);
    stage.step();
    stage.tap(space);
    EXPECT_EQ(finishCount, 1);
}

TEST_F(OutcomeSceneTest, ASummaryWithNothingToConvertOffersItsButtonAtOnce)
{
    show<LevelSummaryScene>(LevelSummary(1e300, 0, 0, 0, 2));
    EXPECT_EQ(label("level-summary-conversion-value").text(), "BALANCE RETAINED");
    EXPECT_TRUE(label("level-summary-award-top").isHidden());
    EXPECT_GT(label("level-summary-time-value").frame().minX(), label("level-summary-time-title").frame().maxX());
    stage.click(button().hitRect().center());
    EXPECT_EQ(finishCount, 1);
}

TEST_F(OutcomeSceneTest, EveryOutcomeFitsWithEitherFont)
{
    test::forEveryFontAndSize(stage, campaign->terminalFont, [&](const std::string& which) {
        SCOPED_TRACE(which);
        const auto shown = [&](double seconds) {
            stage.run(seconds);
            return test::layoutProblems(*scene);
        };
        // The briefing and the summary are terminal grids, one line of text to a line of the font, so with a
        // font whose letters fill their cells the lines meet.
        show<BriefingScene>(3, "Hold the line until the convoy has passed.\nThe gate must not fall.");
        EXPECT_THAT(shown(6), IsEmpty());
        show<LevelSummaryScene>(LevelSummary(120, 65.25, 7, 12, 7));
        EXPECT_THAT(shown(4), IsEmpty());
        show<LevelSummaryScene>(LevelSummary(1e300, 0, 0, 0, 2));
        EXPECT_THAT(shown(1), IsEmpty());
        show<GameOverScene>();
        EXPECT_THAT(shown(1), IsEmpty());
        EXPECT_THAT(test::touchingTexts(*scene), IsEmpty());
        show<WinScene>("RESTART");
        EXPECT_THAT(shown(1), IsEmpty());
        EXPECT_THAT(test::touchingTexts(*scene), IsEmpty());
    });
}

}  // namespace
}  // namespace vxm
