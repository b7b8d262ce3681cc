#include "Vexmoor_Editor/editor/levels/LevelFields.h"
#include "Vexmoor_Editor/editor/levels/MapInfoPanel.h"
#include "tests/Vexmoor_Editor/editor/levels/LevelFixture.h"

namespace vxm::test {
namespace {

class LevelFields : public testing::Test {
protected:
    const MapLevel& first() const { return workspace.campaign().levels.front(); }

    std::string commitParTime(std::string_view text)
    {
        return errorText([&] { PARTimeField::commit(workspace, levelID(1), text); });
    }

    std::string commitSurvivors(std::string_view text)
    {
        return errorText([&] { SurvivorCountField::commit(workspace, levelID(1), text); });
    }

    TestWorkspace editor{numberedLevels(2)};
    Workspace& workspace = editor.workspace;
};

TEST_F(LevelFields, ParTimeIsTypedAsMinutesSecondsAndMilliseconds)
{
    EXPECT_EQ(PARTimeField::text(first()), "00:30.000");
    struct Case {
        std::string typed;
        double stored;
        std::string shown;
    };
    for (const Case& each : {Case{"01:30.500", 90.5, "01:30.500"}, Case{"120:00.000", 7200, "120:00.000"},
                             Case{"0030:00.000", 1800, "30:00.000"}, Case{"00:32.300", 32.3, "00:32.300"}}) {
        EXPECT_EQ(commitParTime(each.typed), "") << each.typed;
        EXPECT_EQ(first().parTime, each.stored) << each.typed;
        EXPECT_EQ(PARTimeField::text(first()), each.shown) << each.typed;
    }

    for (const char* refused : {"1:30.000", "01:60.000", "01:30.5", "01.30:000", "", " 01:30.000", "-01:30.000",
                                "01:30.000.000", "aa:bb.ccc"})
        EXPECT_EQ(commitParTime(refused), PARTimeField::formatMessage) << refused;
    EXPECT_EQ(commitParTime("00:00.000"),
              "Invalid level field parTime for levels[0]: PAR time must be a finite number of seconds greater than "
              "zero.");
    EXPECT_EQ(first().parTime, 32.3);
}

TEST_F(LevelFields, TheStoredTextWritesNothingAndAGoneLevelIsReportedFirst)
{
    EXPECT_EQ(commitParTime("00:30.000"), "");
    EXPECT_FALSE(workspace.history().canUndo());

    workspace.edit([](auto& document) { edits::removeLevel(document, levelID(1)); });
    const std::string unknown = fmt::format("Unknown level ID: {}.", levelID(1));
    EXPECT_EQ(commitParTime("not a time"), unknown);
    EXPECT_EQ(commitSurvivors("12"), unknown);
}

TEST_F(LevelFields, SurvivorsAreASignAndDigitsWhoseValueTheCampaignJudges)
{
    EXPECT_EQ(SurvivorCountField::text(first()), "1000");
    for (const auto& [typed, stored] : {std::pair{"+5", 5}, {"007", 7}, {"1200", 1200}}) {
        EXPECT_EQ(commitSurvivors(typed), "") << typed;
        EXPECT_EQ(first().survivorCount, stored) << typed;
    }
    for (const char* refused : {"", " 1", "1.5", "1,000", "--1", "+", "99999999999999999999", "١٢"})
        EXPECT_EQ(commitSurvivors(refused), SurvivorCountField::formatMessage) << refused;
    for (const char* small : {"0", "-3"}) {
        EXPECT_EQ(commitSurvivors(small),
                  "Invalid level field survivorCount for levels[0]: Survivor count must be 1 or greater.");
    }
    EXPECT_EQ(first().survivorCount, 1200);
}

TEST(LevelContents, PickupsAreKeysAndPowerupsAndEnemiesIncludeTriggerSpawns)
{
    MapLevel level = drawnLevel({"S.hhk.F", "c.c.c.E"});
    level.triggers = {{Uuid{3, 1},
                       {{1, 0}},
                       MapTriggerAction::enemySpawns(
                           {{"chaser", {1, 1}}, {"chaser", {3, 1}}, {"turret", {5, 1}}, {"chaser", {6, 0}}})},
                      {Uuid{3, 2}, {{2, 0}}, MapTriggerAction::managerMessage("Hold.")}};
    EXPECT_EQ(MapInfoPanel::pickupCount(level), 3);
    EXPECT_EQ(MapInfoPanel::enemyCount(level), 7);
}

}  // namespace
}  // namespace vxm::test
