#include "Vexmoor_Editor/runtime/overlay/ManagerMessagePresentation.h"
#include "tests/Vexmoor_Editor/runtime/overlay/OverlayTest.h"

namespace vxm {
namespace {

using enum PresentationKey;
using Phase = ManagerMessagePresentation::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

class ManagerMessageTest : public test::OverlayTest {
protected:
    void SetUp() override { show(); }

    const ManagerMessagePresentation& message() const { return overlay->managerMessagePresentation(); }
    std::vector<std::string> texts() const { return test::visibleTexts(*overlay->managerEffectScene()); }
    bool reaches(Phase phase, double timeout = 10)
    {
        return stage.runUntil([&] { return message().phase() == phase; }, timeout);
    }
};

TEST_F(ManagerMessageTest, TypesThirtyCharactersASecondAndResumesAfterItsRelease)
{
    overlay->beginManagerMessage("CAFE\u0301 IS OPEN\nGO");
    ASSERT_TRUE(reaches(Phase::typing, 0.25));
    stage.run(0.45);
    EXPECT_THAT(texts(), ElementsAre("MANAGER: CAFE\u0301", "REVEAL FASTER"));

    stage.tap(escape);
    overlay->openPauseMenu();
    ASSERT_TRUE(reaches(Phase::ready, 0.4));
    stage.step();
    EXPECT_THAT(texts(), ElementsAre("MANAGER: CAFE\u0301 IS OPEN", "GO", "RESUME"));

    stage.click(message().actionButton().position());
    EXPECT_EQ(message().phase(), Phase::releasing);
    EXPECT_THAT(gameplay->calls, IsEmpty());
    stage.run(0.15);
    EXPECT_TRUE(overlay->isGameplayRunning());
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(gameplay->calls, ElementsAre("resume"));
}

TEST_F(ManagerMessageTest, HeldFireNeitherHurriesNorDismisses)
{
    stage.hold(space);
    overlay->beginManagerMessage(std::string(81, 'A'));
    stage.run(0.5);
    EXPECT_FALSE(message().isFastTyping());

    stage.hold(space, false);
    stage.holdGamepad({.buttonA = true});
    ASSERT_TRUE(reaches(Phase::ready, 0.3));
    stage.run(0.5);
    EXPECT_EQ(message().phase(), Phase::ready);

    stage.holdGamepad({});
    stage.tap(returnOrEnter);
    EXPECT_EQ(message().phase(), Phase::releasing);
    EXPECT_THAT(sounds->take(), ElementsAre(InterfaceSound::activate, InterfaceSound::activate));
}

TEST_F(ManagerMessageTest, TheLargestMessageKeepsInsideItsBoxAndAboveTheClock)
{
    overlay->beginManagerMessage("A\n" + std::string(250, 'W'));
    stage.resize({1500, 900});
    ASSERT_TRUE(reaches(Phase::ready));

    const Rect box = message().descendantNamed("manager-message-box")->frame();
    EXPECT_TRUE(overlay->frame().contains(box));
    EXPECT_TRUE(box.contains(message().descendantNamed("manager-message-text-5")->frame()));
    EXPECT_GT(box.minY(), message().actionButton().hitRect().maxY());
    EXPECT_GT(message().actionButton().hitRect().minY(),
              overlay->descendantNamed("campaign-clock-background")->frame().maxY());
}

}  // namespace
}  // namespace vxm
