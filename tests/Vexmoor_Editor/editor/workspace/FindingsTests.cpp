#include "Vexmoor_Editor/editor/workspace/CampaignActions.h"
#include "tests/Vexmoor_Editor/editor/workspace/WorkspaceFixture.h"

namespace vxm::test {
namespace {

using FindingsTest = WorkspaceFixture;
using Location = MapDiagnostic::Location;

TEST_F(FindingsTest, EachHasALocationTextAndPerhapsAPage)
{
    using enum EditorDestination::Kind;
    const struct {
        const char* code;
        Location location;
        std::string text;
        std::optional<EditorDestination::Kind> page;
    } cases[] = {
        {"x", Location::level(levelID(2), MapCell{0, 15}), "Level 2 · 0,15", EditorDestination::Kind::level},
        {"x", Location::image(WADImagePath::fromLeafName("floor.png")), "Image · floor.png", files},
        {"x", Location::tile("gone"), "Tile · gone", tiles},
        {"x", Location::mob("turret"), "Mob · " + workspace.campaign().mob("turret")->displayName, mobs},
        {"powerups.unused", {}, "Powerups Library · Unused Only", powerups},
        {"tiles.unused.more", {}, "Campaign", {}},
        {"campaign.kestrix.sfx.fire", {}, "Game · Kestrix", kestrix},
        {"campaign.audio.drone", {}, "Game · Audio", audio},
        {"campaign.font.missing", {}, "Campaign", font},
    };
    for (const auto& [code, location, text, page] : cases) {
        const auto finding = MapDiagnostic::error(code, "", location);
        const auto destination = EditorNavigationState::destination(finding);
        EXPECT_EQ(locationText(finding, workspace.campaign()), text);
        EXPECT_EQ(destination ? std::optional(destination->kind) : std::nullopt, page) << text;
    }
}

TEST_F(FindingsTest, AreCountedByLevelAndSummedUp)
{
    const auto warning = [](std::uint64_t number) {
        return MapDiagnostic::warning("", "", Location::level(levelID(number)));
    };
    const Findings findings(
        {MapDiagnostic::error("", "", Location::level(levelID(1))), warning(1), warning(2), warning(2), warning(9)});
    EXPECT_EQ(findings.levelStatus(levelID(1)).diagnosticLabel, "1 Gameplay Error");
    EXPECT_EQ(findings.levelStatus(levelID(2)).diagnosticLabel, "2 Warnings");
    EXPECT_EQ(findings.levelStatus(levelID(3)).diagnosticLabel, "No Gameplay Issues");
    EXPECT_EQ(findings.about(workspace.campaign()).summary(),
              "The campaign has 1 gameplay errors and 3 warnings. Select an issue to navigate to its location.");
    EXPECT_EQ(Findings({warning(1)}).summary(), "The campaign is ready for gameplay with 1 warnings.");
    EXPECT_EQ(Findings().summary(), "The campaign is ready for gameplay.");
}

TEST_F(FindingsTest, ABurstOfEditsIsAnalysedOnceAndValidatingDoesNotWait)
{
    int publications = 0;
    const Subscription counter = workspace.analysisPublished.observe([&] { ++publications; });
    editor.queue.drain();
    EXPECT_EQ(publications, 1);
    ASSERT_EQ(workspace.findings().counts().errors, 0U);

    for (int stroke = 0; stroke < 3; ++stroke) {
        edit(edits::addLevel);
        editor.queue.advance(0.2);
    }
    EXPECT_EQ(publications, 1);
    editor.queue.advance(0.11);
    EXPECT_EQ(publications, 2);
    const std::size_t errors = workspace.findings().counts().errors;
    EXPECT_GT(errors, 0U);

    edit([](auto& document) { document.commit(document.wad().addingFiles({{"notes.txt", Bytes("x")}}), {}); });
    editor.queue.advance(1);
    EXPECT_EQ(publications, 2);

    edit(edits::addLevel);
    actions::validateForGameplay(workspace);
    EXPECT_GT(workspace.findings().counts().errors, errors);
    EXPECT_EQ(workspace.validationMessage, workspace.findings().summary());
}

TEST_F(FindingsTest, ABriefingThatTheFontCannotDrawKeepsTheCampaignFromBeingReady)
{
    actions::validateForGameplay(workspace);
    const std::string ready = workspace.validationMessage.value_or("");
    ASSERT_THAT(ready, testing::StartsWith("The campaign is ready for gameplay"));

    edit([](auto& document) { edits::setBriefingText(document, "It is ☃ outside.", levelID(3)); });
    editor.queue.advance(1);
    EXPECT_EQ(workspace.findings().levelStatus(levelID(3)).diagnosticLabel, "1 Gameplay Error");
    actions::validateForGameplay(workspace);
    EXPECT_THAT(workspace.validationMessage,
                testing::Optional(testing::StartsWith("The campaign has 1 gameplay errors")));

    edit([](auto& document) { edits::setBriefingText(document, "It is cold outside.", levelID(3)); });
    actions::validateForGameplay(workspace);
    EXPECT_EQ(workspace.validationMessage, ready);
}

TEST_F(FindingsTest, PlayStartsFromWhatIsShownAndReportsAFailure)
{
    actions::playDefaultPlaytest(workspace);
    actions::requestLevelPlaytest(workspace, true);
    workspace.navigate(EditorDestination::page(EditorDestination::Kind::tiles));
    actions::requestLevelPlaytest(workspace, false);
    actions::playDefaultPlaytest(workspace);
    EXPECT_THAT(playtests, testing::ElementsAre(EditorPlaytestIntent::currentLevel(levelID(1)),
                                                EditorPlaytestIntent::fromCurrentLevel(levelID(1)),
                                                EditorPlaytestIntent::mainMenu()));
    playtestsFail = true;
    actions::requestMainMenuPlaytest(workspace);
    EXPECT_EQ(workspace.mapErrorMessage, "Not playable.");
}

}  // namespace
}  // namespace vxm::test
