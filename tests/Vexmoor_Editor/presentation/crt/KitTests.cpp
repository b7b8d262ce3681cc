#include "Vexmoor_Editor/presentation/crt/CRTScene.h"
#include "Vexmoor_Editor/presentation/crt/CRTSelectableListRowNode.h"
#include "Vexmoor_Editor/presentation/crt/TerminalText.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using Phase = PresentationPointerPhase;

class ProbeScene : public CRTScene {
public:
    using CRTScene::pollConfirm;

    void layoutContent() override { ++layoutCount; }
    int layoutCount = 0;
};

class CRTKit : public testing::Test {
protected:
    /// View and scene locations are the same.
    static bool send(CRTButtonNode& button, Phase phase, Point location, std::uint64_t id = 1)
    {
        const PresentationPointerSample sample({id}, location, location);
        return button.handlePointer(phase, {&sample, 1});
    }

    PreparedCampaignPtr campaign = test::prepared();
    test::MenuStage stage;
};

TEST_F(CRTKit, SceneLaysOutOnceForEachPresentationAndNeverOutsideOne)
{
    const auto scene = std::make_shared<ProbeScene>();
    const PresentationMetrics metrics({1280, 780}, {1280, 780});
    scene->setSize({5, 5});
    scene->beginPresentation(metrics);
    EXPECT_EQ(scene->size(), (Size{709, 432}));
    scene->endPresentation();
    scene->beginPresentation(metrics);
    EXPECT_EQ(scene->layoutCount, 2);
}

TEST_F(CRTKit, ConfirmHeldFromBeforeTheSceneCountsOnlyAfterItsRelease)
{
    const auto scene = std::make_shared<ProbeScene>();
    stage.hold(PresentationKey::returnOrEnter);
    stage.show(*scene);
    EXPECT_FALSE(scene->pollConfirm());
    stage.hold(PresentationKey::returnOrEnter, false);
    EXPECT_FALSE(scene->pollConfirm());
    stage.holdGamepad({.buttonA = true});
    EXPECT_TRUE(scene->pollConfirm());
    scene->presentationActivityDidChange(false);
    EXPECT_FALSE(scene->pollConfirm());
}

TEST_F(CRTKit, OptionsDecideWhichControllerInputsCount)
{
    stage.holdGamepad({.leftThumbstick = {.y = 1}, .buttonB = true});
    EXPECT_EQ(heldMenuInput({}), MenuInput{.cancel = true});
    EXPECT_EQ(heldMenuInput({}, {.readsThumbstick = true, .buttonBCancels = false}), MenuInput{.up = true});
    EXPECT_FALSE(heldMenuInput({}, {.controls = {.select = true}}).any());

    stage.holdRemote(
        {.dpad = {.x = 1}, .isDirectional = true, .cardinalDpad = DirectionPad{.x = -1}, .centerButton = true});
    EXPECT_EQ(heldMenuInput({}), (MenuInput{.left = true, .select = true}));
}

TEST_F(CRTKit, SamplerReportsEachPressOnceAndOnlyAfterEverythingWasReleased)
{
    MenuInputSampler sampler;
    EXPECT_FALSE(sampler.poll(MenuInput{.select = true}).any());
    EXPECT_FALSE(sampler.poll(MenuInput{.up = true}).any());
    EXPECT_FALSE(sampler.poll(MenuInput{}).any());
    EXPECT_EQ(sampler.poll(MenuInput{.up = true}), MenuInput{.up = true});
    EXPECT_EQ(sampler.poll(MenuInput{.up = true, .select = true}), MenuInput{.select = true});
}

TEST_F(CRTKit, ButtonActivatesOnlyOnAnUndisturbedPress)
{
    struct Case {
        const char* what;
        std::function<void(CRTButtonNode&)> duringPress;
        bool activates;
    };
    const Case cases[] = {
        {"strays and returns",
         [](auto& button) {
             send(button, Phase::moved, {-3, 10});
         },
         true},
        {"second pointer",
         [](auto& button) {
             send(button, Phase::began, {50, 10}, 2);
         },
         true},
        {"dragged",
         [](auto& button) {
             send(button, Phase::moved, {12, 10});
         },
         false},
        {"retitled", [](auto& button) { button.setTitle("STOP"); }, false},
        {"hidden", [](auto& button) { button.setHidden(true); }, false},
        {"disabled a while",
         [](auto& button) {
             button.setState({.isEnabled = false});
             button.setState({});
         },
         false},
    };
    for (const Case& each : cases) {
        CRTButtonNode button("GO");
        button.layout({0, 0, 100, 20});
        EXPECT_FALSE(send(button, Phase::began, {2, 10}));
        EXPECT_TRUE(button.state().isPressed);
        each.duringPress(button);
        EXPECT_EQ(send(button, Phase::ended, {2, 10}), each.activates) << each.what;
        EXPECT_FALSE(button.state().isPressed) << each.what;
    }
}

TEST_F(CRTKit, InputOwnerChoosesBetweenFocusAndHover)
{
    const auto scene = std::make_shared<ProbeScene>();
    const auto button = addCRTButton(*scene->contentRoot().add(), "GO", "go");
    button->setState({.isFocused = true, .isHovered = true});
    for (const auto owner :
         {PresentationInputOwner::pointer, PresentationInputOwner::touch, PresentationInputOwner::focus}) {
        EXPECT_TRUE(scene->setPresentationInputOwner(owner));
        EXPECT_EQ(button->showsFocus(), owner == PresentationInputOwner::focus);
        EXPECT_EQ(button->showsHover(), owner == PresentationInputOwner::pointer);
    }
}

TEST_F(CRTKit, TextsShrinkOnlyWhileTheyDoNotFit)
{
    CRTButtonNode button("A TITLE FAR TOO LONG FOR IT");
    placeButton(button, 14, {0, 0, 60, 20});
    EXPECT_LE(button.label().frame().width, 60);
    button.setTitle("GO");
    EXPECT_EQ(button.label().fontSize(), 14);

    CRTSelectableListRowNode row("A LONG LEADING TEXT", "AND ITS TAIL");
    row.layout({0, 0, 120, 20}, 6);
    EXPECT_LE(row.leadingLabel().frame().maxX() + 6, row.trailingLabel().frame().minX());
    row.setTexts("A", "B");
    EXPECT_EQ(row.trailingLabel().fontSize(), 14);
}

// Two paragraphs one above the other need half a line between them, not half a paragraph, in a scaled node as well.
TEST_F(CRTKit, TextsKeepHalfALineApartEvenWhenTheyWrap)
{
    const auto scene = std::make_shared<ProbeScene>();
    stage.show(*scene);
    const auto block = scene->add<Node>();
    block->setScale(2);
    const TerminalLabelStyle style{.horizontal = HorizontalAlignment::left, .vertical = VerticalAlignment::top};
    const auto upper = addTerminalLabel(*block, "THE FIRST PARAGRAPH RUNS ON", Color::white(), style);
    const auto lower = addTerminalLabel(*block, "A SECOND PARAGRAPH", Color::white(), style);
    for (const auto& label : {upper, lower}) {
        label->setFontSize(10);
        label->setWrapWidth(80);
    }
    ASSERT_GE(upper->layout().lineCount, 3);
    ASSERT_GE(lower->layout().lineCount, 2);
    const double line = lower->layout().lineHeight;
    EXPECT_LT(line, lower->frame().height / 2);

    const struct {
        double gap;
        double drop;
    } cases[] = {{0.6, 0}, {0.2, 0.3}};
    for (const auto [gap, drop] : cases) {
        upper->setPosition({10, 200});
        lower->setPosition({10, upper->frame().minY() - gap * line});
        EXPECT_EQ(test::touchingTexts(*scene).empty(), drop == 0) << gap;
        EXPECT_NEAR(keepBelow(*lower, *upper), drop * line, 1e-9) << gap;
        EXPECT_THAT(test::touchingTexts(*scene), testing::IsEmpty()) << gap;
    }
}

}  // namespace
}  // namespace vxm
