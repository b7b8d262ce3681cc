#include "tests/Vexmoor_Editor/runtime/gameplay/DrawnGame.h"
#include "tools/starter/StarterCampaign.h"

#include <gtest/gtest.h>

namespace vxm::test {
namespace {

UpgradeSet everyUpgrade()
{
    UpgradeSet upgrades;
    for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
        for (Int tier = 1; tier <= maximumTier(track); ++tier)
            upgrades.insert({track, tier});
    }
    return upgrades;
}

/// Mashes the keys at an uneven frame rate. Returns where the tank has been.
std::vector<Point> playAtRandom(const PreparedCampaignPtr& campaign, const GameplaySetup& setup)
{
    using enum PresentationKey;
    constexpr std::array keys{w, w, w, a, d, s, space, space, returnOrEnter};
    GameplayStage game(campaign, setup);
    RandomGenerator random(setup.seed);
    std::vector<Point> trace;
    while (trace.size() < 400 && game.session->outcomes.empty()) {
        game.hold(random.pick(keys), random.chance(0.55));
        for (int frame = 0; frame < 8; ++frame)
            game.step(random.chance(0.02) ? 0.3 : random.uniform(0.004, 0.03));
        trace.push_back(game.tank().position());
        EXPECT_TRUE(game.grid().mapRect().contains(trace.back()));
        game.scene->emissiveProjection();
        game.scene->lineOfSightSnapshot().validate();
    }
    EXPECT_TRUE(game.play().attempt().hasStarted());
    return trace;
}

TEST(WholeCampaignTest, EveryStarterLevelStandsRandomPlayAndRepeatsFromItsSeed)
{
    const PreparedCampaignPtr campaign = prepared(starter::package());
    for (std::size_t level = 0; level < campaign->map.levels.size(); ++level) {
        for (const UpgradeSet& upgrades : {UpgradeSet(), everyUpgrade()}) {
            SCOPED_TRACE(level);
            const GameplaySetup setup{.levelIndex = level, .upgrades = upgrades, .seed = level + upgrades.size()};
            EXPECT_TRUE(playAtRandom(campaign, setup) == playAtRandom(campaign, setup));
        }
    }
}

TEST(WholeCampaignTest, ExtremeTanksThatPassAdmissionDoNotStopTheGame)
{
    for (const double value : {1e-300, 1e300}) {
        for (const auto field : {&KestrixConfiguration::forwardSpeed, &KestrixConfiguration::turnSpeed,
                                 &KestrixConfiguration::throttleRampDuration, &KestrixConfiguration::projectileSpeed,
                                 &KestrixConfiguration::collisionRadius}) {
            VXMMap map = playableCampaign({drawnLevel({"t.c...E", ".L...L.", "c..S..h", "k#B#..t", "......."})});
            map.kestrix.*field = value;
            GameplayStage game(prepared(map), {.upgrades = everyUpgrade()});
            game.assemble();
            game.drive(
                [] { return DriveInput{.driveAxis = 1, .turnAxis = 1, .movementHeld = true, .fireHeld = true}; });
            game.run(8);
            EXPECT_TRUE(game.tank().position().isFinite());
        }
    }
}

}  // namespace

}  // namespace vxm::test
