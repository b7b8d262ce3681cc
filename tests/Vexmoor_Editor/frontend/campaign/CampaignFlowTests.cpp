#include "Vexmoor_Editor/frontend/campaign/CampaignFlow.h"
#include "tests/Vexmoor_Editor/frontend/campaign/CampaignStage.h"

namespace vxm {
namespace {

using Summary = CampaignSlotSummary;

class CampaignFlowTest : public test::CampaignTest {
protected:
    static constexpr Int slot = 2;

    CampaignFlowTest() { flow->presentStartMenu(); }

    void deploy()
    {
        ASSERT_EQ(shown().kind, "start menu");
        shown().menu.onDeploy();
        shown().command(CampaignSlotCommand::play(slot));
    }

    void comeBackLater()
    {
        shown();
        flow->presentStartMenu();
        deploy();
    }

    CampaignSlotStatus status() const { return repository.summaries(context.campaign->map)[slot].status; }

    CampaignSlotRepository repository{std::make_shared<InMemoryCampaignSlotDataStore>()};
    std::shared_ptr<CampaignFlow> flow = std::make_shared<CampaignFlow>(context, repository);
};

TEST_F(CampaignFlowTest, TheSameMenuComesBackFromSettingsAndAboutButNotFromTheRecords)
{
    const test::FakeScreen* menu = &shown();
    shown().menu.onConfig();
    ASSERT_EQ(shown().kind, "config");
    shown().leave();
    EXPECT_EQ(&shown(), menu);
    EXPECT_EQ(shown().returnedFrom, StartMenuReturn::config);

    shown().menu.onAbout();
    ASSERT_EQ(shown().kind, "about");
    shown().leave();
    EXPECT_EQ(shown().returnedFrom, StartMenuReturn::about);

    shown().menu.onDeploy();
    shown().command(CampaignSlotCommand::back());
    EXPECT_EQ(shown().kind, "start menu");
    EXPECT_FALSE(shown().returnedFrom);
}

TEST_F(CampaignFlowTest, ARecordFollowsTheCampaignFromNewGameToErasure)
{
    deploy();
    EXPECT_EQ(status(), CampaignSlotStatus(Summary::Ready{1, false}));

    stage->finishLevel(10, 2);
    EXPECT_EQ(status(), CampaignSlotStatus(Summary::PostCompletion{1, 2}));
    comeBackLater();
    ASSERT_EQ(shown().kind, "summary");
    shown().leave();
    shown().leave();
    ASSERT_EQ(shown().kind, "shop with 1");
    shown().buy({});
    EXPECT_EQ(status(), CampaignSlotStatus(Summary::Ready{2, true}));

    shown().host->abandonAttempt();
    EXPECT_FALSE(flow->session());
    deploy();
    ASSERT_EQ(shown().kind, "shop with 1");
    shown().buy({{UpgradeTrack::damage, 1}});
    comeBackLater();
    EXPECT_EQ(shown().host->playerStats().bulletDamage, 2);

    stage->finishLevel(20, 1);
    ASSERT_EQ(shown().kind, "shop with 2");
    shown().buy({});
    stage->finishLevel(30);
    ASSERT_EQ(shown().kind, "win: CAMPAIGNS");
    EXPECT_EQ(status(), CampaignSlotStatus(Summary::PostCompletion{3, std::nullopt}));

    shown().leave();
    ASSERT_EQ(shown().kind, "records");
    EXPECT_EQ(shown().slots[slot], (Summary{slot, Summary::Completed{3}, {{{{UpgradeTrack::damage, 1}}, 3, 0, 60}}}));

    shown().command(CampaignSlotCommand::erase(slot));
    EXPECT_FALSE(stage->isChangingPresentation());
    EXPECT_EQ(shown().slots[slot], Summary{slot});
}

}  // namespace
}  // namespace vxm
