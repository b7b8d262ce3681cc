#include "Platform/scene/SpriteNode.h"
#include "tests/Vexmoor_Editor/runtime/overlay/OverlayTest.h"

namespace vxm {
namespace {

class HUDTest : public test::OverlayTest {
protected:
    SpriteNode& sprite(std::string_view name) const { return *overlay->descendantNamed<SpriteNode>(name); }

    Rect frame(std::string_view name) const
    {
        return sprite(name).parent()->transformTo(*overlay).apply(sprite(name).frame());
    }

    Identifier door() const
    {
        return std::ranges::find_if(
                   campaign->tileAssets,
                   [](const auto& entry) { return std::holds_alternative<PreparedKeyWallAssets>(entry.second); })
            ->first;
    }

    std::string keyName(Int index) const { return fmt::format("key-inventory-{}-{}", door().str(), index); }
};

TEST_F(HUDTest, ShowsWhatItWasToldBeforeAndAfterItIsPresented)
{
    HUDState state = sampleHUD();
    state.keyCounts = {{door(), 2}};
    overlay->updateHUD(state);
    show();

    // The scene is 384 by 216, and the pause button's target ends at -164.
    EXPECT_EQ(frame("energy-bar-frame"), (Rect{157, 97, 22, 7}));
    EXPECT_EQ(frame("energy-bar-fill"), (Rect{170, 99, 8, 4}));
    EXPECT_EQ(frame("health-bar-fill"), frame("health-bar-empty"));
    EXPECT_EQ(frame("shield-bar-fill"), (Rect{172, 83, 6, 4}));
    EXPECT_EQ(frame("flag-progress-2").center(), (Point{-140, 98}));
    EXPECT_EQ(frame(keyName(0)).center(), (Point{-128, 98}));

    const PreparedGameplayAssets& assets = campaign->gameplayAssets;
    EXPECT_EQ(sprite("flag-progress-0").texture(), assets.flagHUDCollectedTexture);
    EXPECT_EQ(sprite("flag-progress-1").texture(), assets.flagHUDMissingTexture);
    for (int index = 0; const char glyph : std::string_view("17:00:59"))
        EXPECT_EQ(sprite(fmt::format("campaign-clock-glyph-{}", index++)).texture(),
                  assets.chronoGlyphTextures.at(glyph));

    state.shieldRechargeElapsedTime = 7;
    state.keyCounts[door()] = 0;
    overlay->updateHUD(state);
    EXPECT_EQ(frame("shield-bar-fill"), frame("shield-bar-empty"));
    EXPECT_FALSE(overlay->descendantNamed(keyName(0)));
}

TEST_F(HUDTest, BarsAndIconsThatWouldNotFitAreCompressedAndKeptApart)
{
    struct Case {
        Int capacity;
        Int flags;
        Int keys;
    };
    show();
    for (const auto [capacity, flags, keys] : {Case{93, 1, 1}, {10, 45, 1}, {10, 1, 45}, {intMax, 500, 500}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", capacity, flags, keys));
        overlay->updateHUD({.energy = capacity / 2,
                            .energyCapacity = capacity,
                            .authoredFlagCount = flags,
                            .keyCounts = {{door(), keys}}});
        EXPECT_EQ(frame("energy-bar-frame").maxX(), 179);
        EXPECT_NEAR(frame("energy-bar-fill").width / frame("energy-bar-empty").width, 0.5, 0.01);
        EXPECT_LT(frame(fmt::format("flag-progress-{}", flags - 1)).maxX(), frame(keyName(0)).minX());
        EXPECT_NEAR(frame(keyName(keys - 1)).maxX() + 4, frame("energy-bar-frame").minX(), 1e-6);
    }
}

TEST_F(HUDTest, TheRadarPointsFromTheTankAndStandsStillInAPause)
{
    show();
    const RadarTargets targets{.tank = {50, 50}, .objectives = {{50, 50}, {50, 0}}, .enemies = {{90, 50}}};
    overlay->updateHintRing(&targets);
    overlay->openPauseMenu();
    stage.run(0.2);
    EXPECT_EQ(sprite("hint-ring-enemy-pip-4").alpha(), 0);

    stage.tap(PresentationKey::space);
    stage.run(0.2);
    EXPECT_DOUBLE_EQ(sprite("hint-ring-enemy-pip-4").alpha(), 0.8);
    EXPECT_DOUBLE_EQ(sprite("hint-ring-pip-8").alpha(), 0.8);
    EXPECT_EQ(sprite("hint-ring-pip-0").alpha(), 0);
    overlay->updateHintRing(nullptr);
    EXPECT_EQ(sprite("hint-ring-pip-8").alpha(), 0);
}

TEST_F(HUDTest, TheTanksTransitionLiesOverTheSamePixelsAsTheWorld)
{
    // Three pixels to a point, so 426 points leave a pixel over on each side.
    overlay->setGameplayCameraTranslation({100, -40});
    show();
    const Point inView =
        stage.viewLocation(overlay->playerTankTransitionPresentationContainer()->convertTo({1, 2}, *overlay));
    EXPECT_NEAR(inView.x, 640 + 3 * 101, 1e-9);
    EXPECT_NEAR(inView.y, 360 + 3 * 38, 1e-9);
}

}  // namespace
}  // namespace vxm
