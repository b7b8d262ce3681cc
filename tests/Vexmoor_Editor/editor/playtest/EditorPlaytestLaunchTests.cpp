#include "Vexmoor_Editor/editor/playtest/EditorPlaytestRegistry.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"

#include <gmock/gmock.h>

#include <functional>

namespace vxm {
namespace {

using test::roomID;
using testing::ElementsAreArray;

std::vector<Uuid> levelIDs(const VXMMap& map)
{
    std::vector<Uuid> ids;
    for (const MapLevel& level : map.levels)
        ids.push_back(level.id);
    return ids;
}

template <class Definition>
std::vector<Identifier> ids(const SharedList<Definition>& definitions)
{
    std::vector<Identifier> result;
    for (const Definition& definition : definitions)
        result.push_back(definition.id);
    return result;
}

TEST(PlaytestLaunch, EachIntentPlaysItsLevelsUnderItsTitle)
{
    const test::PrivateTemporaryFolder temporary;
    const VexmoorMapDocument document = test::roomDocument(5);
    const struct {
        EditorPlaytestIntent intent;
        EditorPlaytestRuntime runtime;
        std::string title;
        std::vector<Uuid> levels;
    } cases[] = {
        {EditorPlaytestIntent::currentLevel(roomID(2)),
         EditorPlaytestRuntime::direct(CampaignStartMode::singleLevel(roomID(2))),
         "Level 3",
         {roomID(2)}},
        {EditorPlaytestIntent::fromCurrentLevel(roomID(2)),
         EditorPlaytestRuntime::direct(CampaignStartMode::fromLevel(roomID(2))),
         "Level 3 and Following",
         {roomID(2), roomID(3), roomID(4)}},
        {EditorPlaytestIntent::fromCurrentLevel(roomID(0)),
         EditorPlaytestRuntime::direct(CampaignStartMode::fromLevel(roomID(0))), "Level 1 and Following",
         levelIDs(document.campaign())},
        {EditorPlaytestIntent::mainMenu(), EditorPlaytestRuntime::mainMenu(), "Main Menu Playtest",
         levelIDs(document.campaign())},
    };
    for (const auto& [intent, runtime, title, levels] : cases) {
        SCOPED_TRACE(title);
        const EditorPlaytestLaunch launch = EditorPlaytestLaunch::make(intent, document);
        EXPECT_EQ(launch.runtime, runtime);
        EXPECT_EQ(launch.title, title);
        EXPECT_THAT(levelIDs(launch.campaign->map), ElementsAreArray(levels));
        EXPECT_EQ(launch.campaign->resourceStore.wad().campaign(), launch.campaign->map);
        EXPECT_EQ(temporary.copies(), 1);
        const auto folder = launch.campaign->resourceStore.rootURL().parent_path();
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all)
            << "the copy is private";
    }
    EXPECT_EQ(temporary.copies(), 0) << "a released launch leaves its copy behind";
}

TEST(PlaytestLaunch, TrimmingKeepsWhatTheKeptLevelsUseInItsOrder)
{
    VXMMap map = test::playableCampaign({
        test::drawnLevel({"#######", "#S.c.E#", "#h....#", "#######"}),
        test::drawnLevel({"#######", "#S.t.E#", "#.k.u.#", "#######"}),
    });
    map = test::withRequiredAudio(map);
    const VexmoorMapDocument document(test::playablePackage(map));

    const VXMMap trimmed = EditorPlaytestLaunch::trimmedCampaign(map.levels[1].id, true, document);
    // The door has no placement: only its key names it, and the key must still open it.
    EXPECT_THAT(ids(trimmed.tiles), ElementsAreArray({"wall", "door"}));
    EXPECT_THAT(ids(trimmed.mobs), ElementsAreArray({"turret"}));
    EXPECT_THAT(ids(trimmed.powerups), ElementsAreArray({"fragment"}));
    EXPECT_EQ(trimmed.personas, map.personas);
    EXPECT_EQ(trimmed.soundEffects, map.soundEffects);
    EXPECT_EQ(trimmed.kestrix, map.kestrix);
    EXPECT_EQ(trimmed.id, map.id);

    const test::PrivateTemporaryFolder temporary;
    const EditorPlaytestLaunch launch =
        EditorPlaytestLaunch::make(EditorPlaytestIntent::currentLevel(map.levels[1].id), document);
    EXPECT_TRUE(launch.campaign->tileAssets.contains(Identifier("door")));
}

TEST(PlaytestLaunch, AFailureLeavesNothingBehind)
{
    const test::PrivateTemporaryFolder temporary;
    const VexmoorMapDocument document = test::roomDocument(2);
    const Uuid missing(4, 2);
    EXPECT_THROW(
        {
            try {
                EditorPlaytestLaunch::make(EditorPlaytestIntent::currentLevel(missing), document);
            } catch (const Error& error) {
                EXPECT_EQ(std::string(error.what()), fmt::format("Unknown level ID: {}.", missing));
                throw;
            }
        },
        Error);

    VXMMap unplayable = test::roomCampaign(1);
    unplayable.levels.edit(0).exitCell.reset();
    const VexmoorMapDocument exitless(test::playablePackage(unplayable));
    EXPECT_THROW(EditorPlaytestLaunch::make(EditorPlaytestIntent::mainMenu(), exitless), Error);
    EXPECT_EQ(temporary.copies(), 0);
}

// The designer's own texts, quoted in a failure, may name levels or hold apostrophes; they stay as written.
TEST(PlaytestLaunch, AFailureNamesTheLevelByItsPlaceInTheDocument)
{
    const struct {
        std::string_view fault;
        std::function<void(MapLevel&)> make;
        std::string message;
    } cases[] = {
        {"no exit", [](MapLevel& level) { level.exitCell.reset(); },
         "Level 3 has no exit cell and is not ready for gameplay."},
        {"a briefing that names a level", [](MapLevel& level) { level.briefingText = "Reach Level 2 \u2603"; },
         "\"Reach Level 2 \u2603\" in Level 3 briefing."},
        {"a briefing with an apostrophe", [](MapLevel& level) { level.briefingText = "Don't stop \u2603"; },
         "\"Don't stop \u2603\" in Level 3 briefing."},
    };
    for (const auto& [fault, make, message] : cases) {
        SCOPED_TRACE(fault);
        VXMMap campaign = test::roomCampaign(4);
        make(campaign.levels.edit(2));
        const VexmoorMapDocument document(test::playablePackage(campaign));
        for (const EditorPlaytestIntent& intent :
             {EditorPlaytestIntent::currentLevel(roomID(2)), EditorPlaytestIntent::fromCurrentLevel(roomID(1))}) {
            try {
                EditorPlaytestLaunch::make(intent, document);
                ADD_FAILURE() << "the faulty level was launched";
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::EndsWith(message));
            }
        }
    }
}

TEST(PlaytestRegistry, FilesEachPlaytestUnderANewToken)
{
    const test::PrivateTemporaryFolder temporary;
    const VexmoorMapDocument document = test::roomDocument(1);
    EditorPlaytestRegistry registry;
    const Uuid first = registry.insert(EditorPlaytestLaunch::make(EditorPlaytestIntent::mainMenu(), document));
    const Uuid second = registry.insert(EditorPlaytestLaunch::make(EditorPlaytestIntent::mainMenu(), document));
    EXPECT_NE(first, second);
    ASSERT_TRUE(registry.configuration(first));
    EXPECT_EQ(registry.configuration(first)->title, "Main Menu Playtest");

    registry.removeConfiguration(first);
    EXPECT_FALSE(registry.configuration(first));
    EXPECT_TRUE(registry.configuration(second));
    EXPECT_EQ(temporary.copies(), 1);
}

}  // namespace
}  // namespace vxm
