#include "Vexmoor_Editor/frontend/campaign/CampaignSession.h"
#include "tests/Vexmoor_Editor/frontend/campaign/CampaignStage.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using Event = CampaignSessionEvent;
using enum CampaignSessionEvent::Kind;
using testing::ElementsAre;

class CampaignSessionTest : public test::CampaignTest {
protected:
    void start(CampaignSession::Options options = {})
    {
        options.eventHandler = [this](const Event& event) { events.push_back(event); };
        session = std::make_shared<CampaignSession>(context, std::move(options));
        session->start();
        shown();
    }

    std::shared_ptr<CampaignSession> session;
    std::vector<Event> events;
};

TEST_F(CampaignSessionTest, LeadsFromALevelThroughItsSummaryBriefingAndShopToTheNext)
{
    int awards = 0;
    context.dodezuroZizidudaHandler = [&] { ++awards; };
    start({.startMode = CampaignStartMode::fromLevel(level(1))});
    EXPECT_EQ(stage->soundtrack, PresentationSoundtrackIntent::gameplayMusic(level(1)));

    const LevelAttemptResult result(41.5, 2, 5, 7, true);
    session->levelCompleted(result);
    session->levelCompleted(result);
    EXPECT_EQ(shown().summary, LevelSummary(MapLevel::defaultParTime, 41.5, 2, 5, 7));
    EXPECT_EQ(stage->soundtrack, PresentationSoundtrackIntent::menuMusic());
    EXPECT_EQ(awards, 1);

    const auto leaveSummary = shown().leave;
    leaveSummary();
    EXPECT_EQ(shown().kind, "briefing 2");
    leaveSummary();
    session->restartCurrentLevel();
    session->navigateLevel(1);
    EXPECT_EQ(shown().kind, "briefing 2");

    shown().leave();
    ASSERT_EQ(shown().kind, "shop with 3");
    shown().buy({{UpgradeTrack::durability, 1}});
    EXPECT_EQ(shown().host->currentLevel().id, level(2));
    EXPECT_EQ(session->playerStats().healthCapacity, 11);
    EXPECT_EQ(session->progression(), (CampaignProgression{{{UpgradeTrack::durability, 1}}, 2, 1, 41.5}));
    EXPECT_FALSE(session->canNavigateLevel(-1));
    EXPECT_THAT(events,
                ElementsAre(Event{levelChanged, level(1)}, Event{completed, level(1)}, Event{levelChanged, level(2)}));
}

TEST_F(CampaignSessionTest, ASingleLevelEndsInTheWinWhoseButtonMayDropTheSession)
{
    start({.startMode = CampaignStartMode::singleLevel(level(0)), .restartHandler = [this] { session.reset(); }});
    const std::weak_ptr weak = session;
    stage->finishLevel();
    ASSERT_EQ(shown().kind, "win: RESTART");
    shown().leave();
    EXPECT_TRUE(weak.expired());
    shown().leave();
}

TEST_F(CampaignSessionTest, OnlyADeathIsReportedAndALostAttemptCostsNothing)
{
    start();
    session->presentGameOverAfterDeath();
    ASSERT_EQ(shown().kind, "game over");
    shown().leave();
    shown().host->presentGameOver();
    ASSERT_EQ(shown().kind, "game over");
    session->navigateLevel(1);

    EXPECT_EQ(shown().kind, "gameplay");
    EXPECT_EQ(session->progression(), CampaignProgression{});
    EXPECT_THAT(events, ElementsAre(Event{levelChanged, level(0)}, Event{died, level(0)}, Event{levelChanged, level(0)},
                                    Event{levelChanged, level(1)}));
}

TEST_F(CampaignSessionTest, ControlsAreIgnoredDuringAHandOff)
{
    start();
    int changes = 0;
    const Subscription subscription = session->changed.observe([&] { ++changes; });
    session->navigateLevel(-1);
    session->navigateLevel(1);
    session->navigateLevel(1);
    session->restartCurrentLevel();
    session->abandonAttempt();
    EXPECT_EQ(shown().host->currentLevelIndex(), 1u);
    EXPECT_EQ(changes, 1);
}

TEST_F(CampaignSessionTest, AnAbandonedAttemptCanBeResumed)
{
    start({.attemptAbandonmentDestination = CampaignSession::AttemptAbandonmentDestination::restartCurrentLevel,
           .attemptAbandonmentHandler = [this] { session->resumeAfterAbandonment(); }});
    session->resumeAfterAbandonment();
    session->abandonAttempt();
    EXPECT_EQ(session->phase(), CampaignSession::Phase::playing);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(CampaignSessionTest, TheCommittedTimeNeverReachesMidnight)
{
    const CampaignCheckpoint late{
        context.campaign->map.id, {.campaignElapsedTime = 28'799.5}, CampaignCheckpoint::Ready{level(0)}};
    start({.checkpoint = late});
    EXPECT_DEATH(session->levelCompleted({0.5, 0, 0, 0, false}), "at or after the campaign midnight deadline");
    session->levelCompleted({std::nextafter(0.5, 0), 0, 0, 0, false});
    EXPECT_EQ(session->campaignElapsedTime(), 28799.999999999996);
}

TEST_F(CampaignSessionTest, ARestoredSummaryWithoutPointsSkipsTheShop)
{
    const CampaignCheckpoint::PostCompletion state{{level(0), 5, 1, 1, 4}};
    start({.checkpoint = CampaignCheckpoint{context.campaign->map.id, {{}, 0, 1, 5}, state}});
    EXPECT_EQ(shown().summary, LevelSummary(MapLevel::defaultParTime, 5, 1, 1, 4));
    shown().leave();
    shown().leave();
    EXPECT_EQ(shown().kind, "gameplay");
    EXPECT_EQ(session->currentLevelIndex(), 1u);
    EXPECT_FALSE(session->canNavigateLevel(-1));
}

}  // namespace
}  // namespace vxm
