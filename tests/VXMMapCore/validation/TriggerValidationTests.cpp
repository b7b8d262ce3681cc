#include "VXMMapCore/validation/MapTriggerValidation.h"
#include "tests/support/PlayableCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;
using Line = ManagerMessageLine;

std::vector<std::string> descriptions(const MapTriggerValidationIssues& issues)
{
    std::vector<std::string> texts;
    for (const MapTriggerValidationIssue& issue : issues)
        texts.push_back(issue.description());
    return texts;
}

class TriggerValidation : public testing::Test {
protected:
    const VXMMap map = test::playableCampaign({test::drawnLevel({"SE#BD.."})});
    const MapLevel& level = map.levels[0];
};

TEST_F(TriggerValidation, ListsEveryIssueInOrder)
{
    const MapTrigger existing[]{{{0, 1}, {{5, 0}, {0, 9}}, {}}};
    const MapTrigger trigger{{0, 1}, {{0, 9}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {}};
    EXPECT_THAT(descriptions(MapTriggerValidation::issues(trigger, existing, level, map)),
                ElementsAre("Another trigger already uses ID 00000000-0000-0000-0000-000000000001.",
                            "The trigger region contains the starting tile at 0,0.",
                            "The trigger region contains the exit tile at 1,0.",
                            "Trigger cell 2,0 is on a permanently collidable tile.",
                            "Trigger cell 5,0 overlaps trigger 00000000-0000-0000-0000-000000000001.",
                            "Trigger cell 0,9 is outside the level bounds.",
                            "The trigger region must be orthogonally contiguous.",
                            "A trigger must contain at least one enemy spawn."));
    EXPECT_THAT(descriptions(MapTriggerValidation::regionIssues({}, {}, level, map)),
                ElementsAre("A trigger region must contain at least one cell."));
}

TEST_F(TriggerValidation, OnlyAKnownSpawnInsideTheLevelClaimsItsCell)
{
    const MapTriggerSpawn spawns[]{
        {"x", {5, 0}}, {"chaser", {5, 0}}, {"chaser", {7, 0}}, {"chaser", {3, 0}}, {"chaser", {3, 0}}};
    const auto issues = MapTriggerValidation::spawnIssues(spawns, level, map);
    EXPECT_THAT(
        descriptions(issues),
        ElementsAre("Enemy spawn 1 at 5,0 uses unknown mob ID x.", "Enemy spawn 3 at 7,0 is outside the level bounds.",
                    "Enemy spawn 4 at 3,0 is on a collidable tile.", "Enemy spawn 5 duplicates the spawn at 3,0."));
    EXPECT_EQ(issues.back().firstIndex, 3U);
}

TEST(ManagerMessage, WrapsAtWhiteSpaceOrElseAtTheLineLength)
{
    using MapTriggerValidation::managerMessageLines;
    const auto letters = [](std::size_t count) { return std::string(count, 'a'); };
    EXPECT_THAT(managerMessageLines(letters(41)), ElementsAre(Line{"MANAGER: " + letters(41), 0}));
    EXPECT_THAT(managerMessageLines(letters(60)),
                ElementsAre(Line{"MANAGER:", 0}, Line{letters(50), 9}, Line{letters(10), 59}));
    EXPECT_THAT(managerMessageLines(letters(39) + "    b"),
                ElementsAre(Line{"MANAGER: " + letters(39) + " ", 0}, Line{"b", 52}));
    EXPECT_THAT(managerMessageLines("e\u0301\r\nb\n"),
                ElementsAre(Line{"MANAGER: e\u0301", 0}, Line{"b", 11}, Line{"", 13}));
}

TEST(ManagerMessage, MustHaveTextLackThePrefixAndFitSixLines)
{
    using enum MapTriggerValidationIssue::Kind;
    const std::pair<std::string_view, MapTriggerValidationIssues> cases[]{
        {"1\n2\n3\n4\n5\n6", {}},
        {"Ask the MANAGER: now", {}},
        {"1\n2\n3\n4\n5\n6\n", {{.kind = managerMessageTooLong, .maximumLineCount = 6}}},
        {"\n\n\n\n\n\n\n\u00A0", {{.kind = blankManagerMessage}}},
        {"  Manager: hello", {{.kind = managerMessageIncludesPrefix}}},
    };
    for (const auto& [body, issues] : cases)
        EXPECT_EQ(MapTriggerValidation::validateManagerMessage(body), issues) << body;
}

}  // namespace
}  // namespace vxm
