#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"
#include "tests/Vexmoor_Editor/editor/workspace/WorkspaceFixture.h"

namespace vxm::test {
namespace {

using Navigation = WorkspaceFixture;
using Kind = EditorDestination::Kind;
using Location = MapDiagnostic::Location;
using Target = AssetRevealRequest::Target;

TEST_F(Navigation, RemovingTheRememberedLevelFallsBackToTheFirst)
{
    act([&] { workspace.navigate(level(3)); });
    canvas.selectedCell = {1, 1};
    removeLevel(4);
    EXPECT_EQ(workspace.destination(), level(3));
    EXPECT_TRUE(canvas.selectedCell);

    removeLevel(3);
    EXPECT_EQ(workspace.destination(), level(1));
    EXPECT_FALSE(canvas.selectedCell);

    act([&] { workspace.navigate(EditorDestination::page(Kind::soundEffects)); });
    removeLevel(1);
    EXPECT_EQ(actions::pageTitle(workspace), "Sound Library");
    EXPECT_EQ(workspace.lastLevelID(), levelID(2));
}

TEST_F(Navigation, SteppingFollowsTheListedLevelsAndNeverWraps)
{
    const std::vector listed{levelID(1), levelID(3)};
    const auto step = [&](std::uint64_t from, int offset) {
        return steppedLevelID(levelID(from), offset, listed, workspace.campaign()).value_or(Uuid()).low;
    };
    EXPECT_THAT((std::vector{step(1, -1), step(1, 1), step(2, -1), step(2, 1), step(3, 1), step(4, -1), step(4, 1)}),
                testing::ElementsAre(0, 3, 1, 3, 0, 3, 0));

    act([&] { actions::selectLevel(workspace, 1); });
    EXPECT_EQ(actions::pageTitle(workspace), "Level 2");
    workspace.levelList.visibleLevelIDs = {levelID(4)};
    EXPECT_FALSE(actions::canSelectLevel(workspace, -1));
    act([&] { actions::selectLevel(workspace, 1); });
    EXPECT_EQ(workspace.destination(), level(4));
}

TEST_F(Navigation, AFindingInALevelRevealsItsCellOrItsTrigger)
{
    const auto follow = [&](const char* code, const Location& location) {
        act([&] { actions::selectDiagnostic(workspace, MapDiagnostic::error(code, "", location)); });
    };
    follow("level.unreachableTrigger.1", Location::level(levelID(2), MapCell{4, 2}));
    EXPECT_EQ(workspace.assetPanelSection(), AssetPanelSection::triggers);
    EXPECT_EQ(workspace.triggerWorkspace.selectedTriggerID(), triggerID);
    EXPECT_EQ(canvas.selectedCell, (MapCell{4, 2}));
    const MapCanvasRevealRequest first = canvas.revealRequest.value();
    EXPECT_EQ(first.levelID, levelID(2));

    follow("level.other", Location::level(levelID(2), MapCell{4, 2}));
    EXPECT_EQ(workspace.assetPanelSection(), AssetPanelSection::place);
    EXPECT_NE(canvas.revealRequest->id, first.id);

    follow("level.missingExit", Location::level(levelID(2)));
    EXPECT_FALSE(canvas.selectedCell);

    removeLevel(3);
    follow("level.other", Location::level(levelID(3), MapCell{0, 0}));
    EXPECT_EQ(workspace.destination(), level(2));
}

TEST_F(Navigation, AFindingAboutAnAssetRevealsItOnItsPage)
{
    act([&] { actions::selectDiagnostic(workspace, MapDiagnostic::warning("mobs.unused", "")); });
    EXPECT_TRUE(workspace.mobs.unusedOnly);
    EXPECT_EQ(workspace.assetRevealRequest->target, Target{Target::Kind::unusedMobs});

    act([&] { actions::selectDiagnostic(workspace, MapDiagnostic::error("mob.x", "", Location::mob("turret"))); });
    EXPECT_FALSE(workspace.mobs.unusedOnly);
    EXPECT_EQ(workspace.mobs.selectedID, Identifier("turret"));

    const WADImagePath image = workspace.campaign().mobs.front().imagePath;
    act([&] { actions::selectDiagnostic(workspace, MapDiagnostic::error("image.x", "", Location::image(image))); });
    EXPECT_EQ(workspace.destination().kind, Kind::files);
    EXPECT_EQ(workspace.preferredWADImagePath, image);
}

TEST_F(Navigation, AUsageChoosesThePageAndTheTab)
{
    using enum MapAssetUsageKind;
    const auto follow = [&](const MapAssetUsage& usage) {
        act([&] { actions::navigateToUsage(workspace, usage); });
        return workspace.assetPanelSection();
    };
    EXPECT_EQ(follow({"", triggerMobSpawn, "", "", levelID(2), MapCell{5, 3}, {}, triggerID}),
              AssetPanelSection::triggers);
    EXPECT_EQ(workspace.triggerWorkspace.selectedTriggerID(), triggerID);
    EXPECT_EQ(follow({"", tilePlacement, "", "", levelID(3), MapCell{2, 0}}), AssetPanelSection::place);
    EXPECT_EQ(canvas.revealRequest->cell, (MapCell{2, 0}));
    EXPECT_EQ(follow({"", floorImage, "", "", levelID(1)}), AssetPanelSection::level);

    workspace.tiles.unusedOnly = true;
    follow({"", tileDefinition, "", "", {}, {}, "wall"});
    EXPECT_EQ(workspace.destination().kind, Kind::tiles);
    EXPECT_FALSE(workspace.tiles.unusedOnly);
    EXPECT_EQ(workspace.assetRevealRequest->target, (Target{Target::Kind::tile, "wall"}));
}

TEST_F(Navigation, ThePreferredImageGoesWithItsFile)
{
    const auto changeFiles = [&](const VXMWAD& wad) {
        edit([&](auto& document) { document.commit(wad, {"images/spare.png"}); });
    };
    changeFiles(workspace.document().wad().addingFiles({{"images/spare.png", solidPng(16, 16)}}));
    act([&] { workspace.files.selectedPath = "images/spare.png"; });
    act([&] { workspace.files.selectedPath = "music/idle.m4a"; });
    EXPECT_EQ(workspace.preferredWADImagePath, WADImagePath::fromLeafName("spare.png"));

    changeFiles(workspace.document().wad().removingEntries({"images/spare.png"}));
    EXPECT_FALSE(workspace.preferredWADImagePath);
}

}  // namespace
}  // namespace vxm::test
