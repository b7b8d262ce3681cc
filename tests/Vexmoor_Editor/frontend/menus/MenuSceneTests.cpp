#include "Platform/input/InputDevices.h"
#include "Vexmoor_Editor/frontend/menus/AboutScene.h"
#include "Vexmoor_Editor/frontend/menus/ConfigScene.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotScene.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using enum PresentationKey;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Sound = InterfaceSound;
using Summary = CampaignSlotSummary;

/// Answers when the test tells it to.
struct PendingOpener : AboutURLOpening {
    void open(std::string_view url, Completion completion) override
    {
        urls.emplace_back(url);
        answer = std::move(completion);
    }

    std::vector<std::string> urls;
    Completion answer;
};

CampaignSlotSummaries mixedRecords()
{
    const CampaignProgression held{
        {{UpgradeTrack::durability, 1}, {UpgradeTrack::durability, 2}, {UpgradeTrack::shield, 1}}, 4, 2, 65};
    return {{0},
            {1, Summary::Ready{3, true}, held},
            {2, Summary::Completed{6}, held},
            {3, Summary::PostCompletion{4, std::nullopt}, held}};
}

/// The shown label of that text; the test fails without one.
const LabelNode& shownLabel(const Node& root, std::string_view text)
{
    for (const NodePtr& child : root.children()) {
        if (child->isHidden())
            continue;
        if (const auto* label = dynamic_cast<const LabelNode*>(child.get()); label && label->text() == text)
            return *label;
        try {
            return shownLabel(*child, text);
        } catch (const std::out_of_range&) {
        }
    }
    throw std::out_of_range(fmt::format("No label '{}' is shown", text));
}

std::string_view recordsHint(CampaignSlotPlatform platform)
{
    switch (platform) {
    case CampaignSlotPlatform::touch: return "SELECT RECORD // DEPLOY";
    case CampaignSlotPlatform::mac: return "UP/DOWN SELECT   RIGHT ACTION   ENTER ACTIVATE   ESC RETURN";
    case CampaignSlotPlatform::television: return "UP/DOWN SELECT   RIGHT ACTION   A ACTIVATE   B RETURN";
    }
    return {};
}

class MenuScenes : public testing::Test {
protected:
    std::function<void()> note(std::string event)
    {
        return [this, event = std::move(event)] { events.push_back(event); };
    }

    template <class SceneType, class... Arguments>
    std::shared_ptr<SceneType> show(Arguments&&... arguments)
    {
        auto scene = std::make_shared<SceneType>(std::forward<Arguments>(arguments)...);
        stage.show(*scene);
        return scene;
    }

    auto showStartMenu(const StartMenuWordmark& wordmark)
    {
        return show<StartMenuScene>(wordmark, tank, sounds, note("deploy"), note("config"), note("about"));
    }
    auto showStartMenu() { return showStartMenu(campaign->startMenuWordmark); }
    auto showSettings() { return show<ConfigScene>(feedback, quality, sounds, note("back")); }
    auto showAbout(bool isTelevision = false)
    {
        return show<AboutScene>(AboutMetadata("1.2", "34"), isTelevision, opener, sounds, note("back"));
    }
    auto showRecords(CampaignSlotPlatform platform = CampaignSlotPlatform::mac)
    {
        return show<CampaignSlotScene>(mixedRecords(), platform, tank, sounds,
                                       [this](CampaignSlotCommand command) { commands.push_back(command); });
    }

    PreparedCampaignPtr campaign = test::prepared();
    TexturePtr tank = campaign->gameplayAssets.tankTexture;
    std::shared_ptr<test::InterfaceSoundLog> sounds = std::make_shared<test::InterfaceSoundLog>();
    std::shared_ptr<PendingOpener> opener = std::make_shared<PendingOpener>();
    std::shared_ptr<FeedbackPreferencesEditing> feedback = std::make_shared<InMemoryFeedbackPreferencesController>();
    std::shared_ptr<RenderQualityPreferencesEditing> quality =
        std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{}, 3);
    std::vector<std::string> events;
    std::vector<CampaignSlotCommand> commands;
    test::MenuStage stage;
};

TEST_F(MenuScenes, FreshConfirmSkipsTheBootWithoutChoosingPlay)
{
    stage.hold(returnOrEnter);
    showStartMenu();
    EXPECT_THAT(stage.texts(), Not(Contains("AWAITING ORDERS █")));
    stage.hold(returnOrEnter, false);
    stage.hold(returnOrEnter);
    stage.run(0.5);
    EXPECT_THAT(stage.texts(), Contains("AWAITING ORDERS █"));
    EXPECT_THAT(sounds->take(), IsEmpty());

    stage.hold(returnOrEnter, false);
    stage.tapAll({leftArrow, returnOrEnter});
    EXPECT_THAT(stage.texts(), Contains("ORDERS RECEIVED · UPLINK OPENING"));
    stage.clickButton("SETTINGS");
    EXPECT_THAT(events, IsEmpty());
    stage.run(1);
    EXPECT_THAT(events, ElementsAre("deploy"));
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::activate));
}

TEST_F(MenuScenes, StartMenuWaitsForTheKeyThatClosedTheOtherScreen)
{
    const auto menu = showStartMenu();
    stage.clickButton("SETTINGS");
    showSettings();
    stage.hold(space);
    menu->returnFromConfig(StartMenuScene::Focus::config);
    stage.show(*menu);
    EXPECT_THAT(events, ElementsAre("config"));

    stage.hold(space, false);
    stage.tapGamepad({.dpad = {.x = 1}});
    EXPECT_TRUE(stage.button("ABOUT").showsFocus());
    stage.tapGamepad({.buttonA = true});
    EXPECT_THAT(events, ElementsAre("config", "about"));
}

TEST_F(MenuScenes, PressesShorterThanAFrameCountOnceEach)
{
    const auto menu = showStartMenu();
    stage.run(3);
    stage.tapBetweenFrames({rightArrow});
    EXPECT_TRUE(stage.button("SETTINGS").showsFocus());

    // Let go and pressed again between two frames, both on the keyboard and as delivered.
    KeyboardState& keyboard = InputDevices::shared().keyboard();
    stage.hold(leftArrow);
    keyboard.setPressed(PhysicalKey::leftArrow, false);
    stage.input().keyUp(leftArrow);
    keyboard.setPressed(PhysicalKey::leftArrow, true);
    stage.input().keyDown(leftArrow);
    stage.run(0.1);
    EXPECT_TRUE(stage.button("PLAY").showsFocus());

    stage.hold(leftArrow, false);
    stage.tapBetweenFrames({rightArrow, rightArrow, returnOrEnter});
    stage.run(1);
    EXPECT_THAT(events, ElementsAre("about"));
}

TEST_F(MenuScenes, StartMenuClockNeverReachesMidnight)
{
    EXPECT_EQ(StartMenuScene::clockText(779.5), "23:59:59");
    EXPECT_EQ(StartMenuScene::clockText(780), "23:47:00");
}

TEST_F(MenuScenes, OversizedWordmarkIsScaledIntoItsBand)
{
    for (const auto& [rows, columns] : {std::pair{100, 20}, std::pair{2, 3000}}) {
        std::string row = "█ ";
        for (int column = 2; column < columns; ++column)
            row += "█";
        const auto menu = showStartMenu({std::vector<std::string>(rows, row), {0, 1}});
        stage.run(11);

        const Rect art = *menu->descendantNamed("start-menu-wordmark-0")->parent()->subtreeBounds();
        const Rect header = menu->descendantNamed("start-menu-header")->frame();
        const Rect tagline = menu->descendantNamed("start-menu-tagline")->frame();
        EXPECT_FALSE(art.isEmpty());
        EXPECT_TRUE(
            Rect::fromEdges(header.minX(), tagline.maxY(), -header.minX(), header.minY()).inset(-0.5, 0).contains(art));
    }
}

TEST_F(MenuScenes, SettingsStepWithinTheirLimitsAndLeaveOnce)
{
    showSettings();
    stage.tapAll({upArrow, rightArrow, space});
    EXPECT_THAT(sounds->take(), IsEmpty());

    stage.tapAll({leftArrow, downArrow, a, s, d, downArrow, leftArrow});
    EXPECT_EQ(quality->current(), (RenderQualityConfiguration{{3}, BloomResolution::off, BloomResolution::quarter}));
    EXPECT_THAT(stage.texts(), IsSupersetOf({"1/3", "OFF", "1/4", "90%", "100%"}));
    sounds->take();

    stage.clickButton("ON");
    EXPECT_FALSE(feedback->current().hapticsEnabled);
    stage.tapAll({escape, escape});
    stage.clickButton("BACK");
    EXPECT_THAT(events, ElementsAre("back"));
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::activate, Sound::back));
}

TEST_F(MenuScenes, AboutOpensOneLinkAtATimeAndIgnoresStaleAnswers)
{
    const auto about = showAbout();
    stage.tapAll({returnOrEnter, returnOrEnter});
    EXPECT_FALSE(stage.button("FOLLOW").state().isEnabled);
    opener->answer(false);
    EXPECT_THAT(stage.texts(), Contains("UNABLE TO OPEN LINK"));

    stage.tapAll({leftArrow, space});
    EXPECT_THAT(opener->urls, ElementsAre("https://vexmoor.example/", "https://vexmoor.example/join"));
    about->presentationActivityDidChange(false);
    about->presentationActivityDidChange(true);
    opener->answer(false);
    EXPECT_THAT(stage.texts(), Not(Contains("UNABLE TO OPEN LINK")));

    stage.clickButton("BACK");
    stage.tap(escape);
    EXPECT_THAT(events, ElementsAre("back"));
}

TEST_F(MenuScenes, TelevisionAboutShowsCodesInPlaceOfButtons)
{
    const auto about = showAbout(true);
    EXPECT_THAT(stage.texts(), Contains("FOLLOW · https://vexmoor.example/join"));
    EXPECT_THAT(stage.texts(), Not(Contains("FOLLOW")));
    EXPECT_NE(about->descendantNamed<SpriteNode>("about-qr-1")->texture(), nullptr);
    stage.tapAll({rightArrow, returnOrEnter});
    EXPECT_THAT(events, ElementsAre("back"));
}

TEST_F(MenuScenes, RecordsDescribeTheSelectionAndHandOffOnce)
{
    showRecords();
    stage.tapGamepad({.leftThumbstick = {.y = -1}});
    stage.tap(returnOrEnter);
    EXPECT_THAT(stage.texts(),
                IsSupersetOf({"01  UNASSIGNED", "02  UPGRADES  L03  16:01:05", "03  CAMPAIGN COMPLETE  16:01:05",
                              "04  DEBRIEF  L04  16:01:05", "RECORD 02 // UPGRADE READY", "HULL   DUR 02    ENERGY 00",
                              "SYSTEM SHIELD 01 AIM 00", "UPGRADE PTS 04  FRAG 02/03", "CONTINUE UPGRADES"}));

    stage.tapAll({rightArrow, returnOrEnter, escape, returnOrEnter});
    stage.clickButton("BACK");
    EXPECT_THAT(commands, IsEmpty());
    stage.run(1);
    EXPECT_THAT(commands, ElementsAre(CampaignSlotCommand::play(1)));
    EXPECT_THAT(sounds->take(), ElementsAre(Sound::focus, Sound::focus, Sound::activate));
}

TEST_F(MenuScenes, ErasingARecordAsksFirst)
{
    const auto records = showRecords();
    stage.tapAll({downArrow, downArrow, rightArrow, returnOrEnter});
    EXPECT_THAT(stage.texts(), Contains("ERASE RECORD 03?"));
    stage.clickButton("BACK");
    stage.tapAll({downArrow, returnOrEnter});
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_TRUE(stage.button("ERASE RECORD").showsFocus());

    stage.tapAll({returnOrEnter, leftArrow, returnOrEnter});
    EXPECT_THAT(commands, ElementsAre(CampaignSlotCommand::erase(2)));
    EXPECT_EQ(sounds->take().back(), Sound::destructive);
    records->replaceSummaries({{0}, {1}, {2}, {3}});
    EXPECT_THAT(stage.texts(), IsSupersetOf({"RECORD 03 // UNASSIGNED", "BEGIN CAMPAIGN"}));
    EXPECT_THAT(stage.texts(), Not(Contains("ERASE RECORD")));
}

TEST_F(MenuScenes, PressThatOutlivesTheSelectionDoesNothing)
{
    const Point play = stage.viewLocation(showRecords()->layoutResult()->primaryActionRect.center());
    stage.input().mouseDown(play);
    stage.tap(downArrow);
    stage.input().mouseUp(play);
    stage.run(1);
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(MenuScenes, EveryScreenFitsWithNarrowAndSquareFonts)
{
    test::forEveryFontAndSize(stage, campaign->terminalFont, [&](const std::string& which) {
        SCOPED_TRACE(which);
        const auto menu = showStartMenu();
        stage.run(1);
        EXPECT_THAT(test::layoutProblems(*menu), IsEmpty());
        EXPECT_THAT(test::touchingTexts(*menu), IsEmpty());
        const auto settings = showSettings();
        for (int row = 0; row < 7; ++row) {
            EXPECT_THAT(test::layoutProblems(*settings), IsEmpty());
            EXPECT_THAT(test::touchingTexts(*settings), IsEmpty());
            stage.tap(downArrow);
        }
        // About's description lines keep their fixed pitch, which a font whose letters fill their cells crowds.
        EXPECT_THAT(test::layoutProblems(*showAbout(false)), IsEmpty());
        EXPECT_THAT(test::layoutProblems(*showAbout(true)), IsEmpty());
        using enum CampaignSlotPlatform;
        for (const auto platform : {touch, mac, television}) {
            const auto records = showRecords(platform);
            for (Int slot = 0; slot < campaignSlotCount; ++slot) {
                EXPECT_THAT(test::layoutProblems(*records), IsEmpty());
                EXPECT_THAT(test::touchingTexts(*records), IsEmpty());
                stage.tap(downArrow);
            }
            // The hand-off of a record, whose line is no smaller than the hint's.
            stage.tapAll({rightArrow, returnOrEnter});
            ASSERT_THAT(stage.texts(), Contains("UPLINK ESTABLISHED"));
            EXPECT_THAT(test::layoutProblems(*records), IsEmpty());
            EXPECT_THAT(test::touchingTexts(*records), IsEmpty());
            EXPECT_GE(shownLabel(*records, "UPLINK ESTABLISHED").fontSize(),
                      shownLabel(*records, recordsHint(platform)).fontSize());
        }
        // The erase dialog.
        const auto records = showRecords();
        stage.tapAll({downArrow, rightArrow, returnOrEnter});
        EXPECT_THAT(test::layoutProblems(*records), IsEmpty());
    });
}

}  // namespace
}  // namespace vxm
