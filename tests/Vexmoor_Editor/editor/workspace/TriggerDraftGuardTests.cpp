#include "Vexmoor_Editor/editor/workspace/CampaignActions.h"
#include "Vexmoor_Editor/editor/workspace/CanvasActions.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"
#include "tests/Vexmoor_Editor/editor/workspace/WorkspaceFixture.h"

namespace vxm::test {
namespace {

class TriggerDraftGuard : public WorkspaceFixture {
protected:
    TriggerDraftGuard()
    {
        act([&] { workspace.selectAssetPanelSection(AssetPanelSection::triggers); });
    }

    TriggerCanvasPresentation presentation() { return actions::triggerPresentation(workspace).value(); }

    void beginDraft()
    {
        act([&] { actions::startTriggerDraft(workspace, TriggerDraftKind::enemySpawns); });
    }

    void paint(MapCell cell)
    {
        act([&] { presentation().onRegionGestureBegan(TriggerRegionGestureKind::paint, {cell}); });
        act([&] { presentation().onRegionGestureCommitted({cell}); });
    }

    TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
};

TEST_F(TriggerDraftGuard, AnEmptyDraftGivesWayAndOneWithContentAsks)
{
    beginDraft();
    act([&] { workspace.navigate(level(2)); });
    EXPECT_FALSE(triggers.draft());
    EXPECT_EQ(workspace.destination(), level(2));

    beginDraft();
    paint({1, 1});
    act([&] { workspace.navigate(level(2)); });
    EXPECT_FALSE(workspace.hasPendingDraftTransition());
    act([&] { workspace.selectAssetPanelSection(AssetPanelSection::place); });
    act([&] { workspace.resolveDraftTransition(false); });
    EXPECT_TRUE(triggers.hasDraftContent());

    actions::playDefaultPlaytest(workspace);
    EXPECT_TRUE(playtests.empty());
    EXPECT_THAT(workspace.validationMessage.value(), testing::StartsWith("Create or cancel the trigger draft"));

    act([&] { workspace.navigate(level(3)); });
    EXPECT_EQ(workspace.destination(), level(2));
    act([&] { workspace.resolveDraftTransition(true); });
    EXPECT_FALSE(triggers.draft());
    EXPECT_EQ(workspace.destination(), level(3));
    EXPECT_EQ(workspace.assetPanelSection(), AssetPanelSection::triggers);
    EXPECT_FALSE(workspace.history().isEdited());
}

TEST_F(TriggerDraftGuard, AChangedCampaignIsAConflictUntilItIsRestored)
{
    beginDraft();
    removeLevel(4);
    EXPECT_TRUE(std::exchange(workspace.showDraftConflictDialog, false));
    act([&] { workspace.history().undo(); });
    EXPECT_FALSE(workspace.showDraftConflictDialog);
    removeLevel(1);
    EXPECT_TRUE(workspace.showDraftConflictDialog);
    EXPECT_TRUE(workspace.triggerDraftLevelWasRemoved());
}

TEST_F(TriggerDraftGuard, EscapeEndsTheGestureBeforeItQuestionsTheDraft)
{
    beginDraft();
    paint({1, 1});
    act([&] { presentation().onRegionGestureBegan(TriggerRegionGestureKind::paint, {{2, 1}}); });
    act(presentation().onEscape);
    EXPECT_FALSE(triggers.regionPreview());
    EXPECT_FALSE(workspace.hasPendingDraftTransition());
    act(presentation().onEscape);
    EXPECT_TRUE(workspace.hasPendingDraftTransition());
}

TEST_F(TriggerDraftGuard, GesturesOnATriggerInTheMapAreUndoStepsOrMapErrors)
{
    EXPECT_FALSE(actions::triggerOverview(workspace));
    EXPECT_EQ(presentation().otherRegionCells.size(), 2U);
    act([&] { presentation().onSelectCell({5, 3}); });
    EXPECT_TRUE(presentation().otherRegionCells.empty());

    paint({1, 1});
    EXPECT_TRUE(workspace.mapErrorMessage);
    EXPECT_FALSE(workspace.history().canUndo());

    paint({4, 1});
    act([&] { presentation().onSpawnMoveBegan(presentation().spawns.at(0).id); });
    act([&] { presentation().onSpawnMoveCommitted({6, 3}); });
    EXPECT_EQ(presentation().spawns.at(0).cell, (MapCell{6, 3}));
    act([&] { workspace.history().undo(); });
    EXPECT_EQ(presentation().spawns.at(0).cell, (MapCell{5, 3}));
    EXPECT_EQ(presentation().regionCells.size(), 3U);
}

}  // namespace
}  // namespace vxm::test
