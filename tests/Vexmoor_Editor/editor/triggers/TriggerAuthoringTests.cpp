#include "Platform/base/Error.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"
#include "tests/Vexmoor_Editor/editor/workspace/WorkspaceFixture.h"

namespace vxm::test {
namespace {

using testing::ElementsAre;

class TriggerAuthoring : public WorkspaceFixture {
protected:
    TriggerAuthoring()
    {
        act([&] { workspace.selectAssetPanelSection(AssetPanelSection::triggers); });
    }

    TriggerCanvasPresentation presentation() { return actions::triggerPresentation(workspace).value(); }
    const MapLevel& level() { return *workspace.currentLevel(); }

    void beginDraft(TriggerDraftKind kind)
    {
        act([&] { actions::startTriggerDraft(workspace, kind); });
    }

    void paint(std::set<MapCell> cells)
    {
        act([&] { presentation().onRegionGestureBegan(TriggerRegionGestureKind::paint, cells); });
        act([&] { presentation().onRegionGestureCommitted(cells); });
    }

    /// As the panel runs its operations: one undo step, or a refusal that leaves the document alone.
    void transact(const Workspace::Mutation& operation)
    {
        act([&] { workspace.edit(actions::TriggerDocumentTransaction{operation}); });
    }

    std::string refusal(const Workspace::Mutation& operation)
    {
        const VexmoorMapDocument before = workspace.document();
        try {
            transact(operation);
        } catch (const Error& error) {
            EXPECT_EQ(workspace.document().wad(), before.wad());
            return error.what();
        }
        return "accepted";
    }

    TriggerWorkspaceCoordinator& triggers = workspace.triggerWorkspace;
};

TEST_F(TriggerAuthoring, ADraftWithAnEnemyBecomesOneUndoStepWithoutAConflict)
{
    beginDraft(TriggerDraftKind::enemySpawns);
    EXPECT_EQ(triggers.tool(), TriggerWorkspaceTool::paint);
    paint({{1, 1}, {2, 1}});
    EXPECT_EQ(presentation().regionCells.size(), 2U);
    EXPECT_FALSE(workspace.history().canUndo());

    act([&] { triggers.addEnemy("turret", level()); });
    EXPECT_EQ(triggers.pane(), TriggerWorkspacePane::enemies);
    EXPECT_TRUE(triggers.isPlacingEnemy());
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()),
              "Place every enemy on the map before creating the trigger.");
    act([&] { triggers.addEnemy("chaser", level()); });
    EXPECT_EQ(triggers.spawnRows(level()).size(), 1U);

    act([&] { presentation().onSelectCell({2, 4}); });
    EXPECT_EQ(std::exchange(workspace.mapErrorMessage, std::nullopt), "Enemy spawn 1 at 2,4 is on a collidable tile.");
    EXPECT_TRUE(triggers.isPlacingEnemy());
    act([&] { presentation().onSelectCell({1, 0}); });
    EXPECT_FALSE(triggers.isPlacingEnemy());
    act([&] { triggers.undoDraft(); });
    EXPECT_TRUE(triggers.isPlacingEnemy());
    act([&] { triggers.redoDraft(); });
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()), std::nullopt);
    const Uuid newID = triggers.draft()->triggerID;

    transact([&](auto& document) { triggers.createTrigger(document); });
    EXPECT_FALSE(triggers.draft());
    EXPECT_FALSE(workspace.showDraftConflictDialog);
    EXPECT_EQ(triggers.selectedTriggerID(), newID);
    ASSERT_EQ(level().triggers.size(), 2U);
    EXPECT_EQ(level().triggers[1],
              (MapTrigger{newID, {{1, 1}, {2, 1}}, MapTriggerAction::enemySpawns({{"turret", {1, 0}}})}));
    act([&] { workspace.history().undo(); });
    EXPECT_EQ(level().triggers.size(), 1U);
    EXPECT_FALSE(workspace.history().canUndo());
}

TEST_F(TriggerAuthoring, CreationNamesTheFirstObstacle)
{
    beginDraft(TriggerDraftKind::enemySpawns);
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()), "A trigger region must contain at least one cell.");
    paint({{1, 0}});
    paint({{5, 0}});
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()), "The trigger region must be orthogonally contiguous.");
    paint({{2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()), "A trigger must contain at least one enemy spawn.");
    EXPECT_EQ(refusal([&](auto& document) { triggers.createTrigger(document); }),
              "A trigger must contain at least one enemy spawn.");

    act([&] { triggers.addEnemy("chaser", level()); });
    act([&] { presentation().onSelectCell({1, 5}); });
    edit([&](auto& document) { edits::removeLevel(document, levelID(4)); });
    EXPECT_TRUE(std::exchange(workspace.showDraftConflictDialog, false));
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()),
              "The map changed after this trigger draft began. Cancel it and create a new draft.");
    EXPECT_EQ(refusal([&](auto& document) { triggers.createTrigger(document); }),
              "The map changed after this trigger draft began. Cancel it and create a new draft.");
    EXPECT_TRUE(triggers.draft());
}

TEST_F(TriggerAuthoring, EnemiesOfATriggerInTheMapChangeAtOnceAndStayValid)
{
    act([&] { triggers.selectTrigger(triggerID); });
    const TriggerSpawnHandle first = TriggerSpawnHandle::existing(triggerID, 0);
    transact([&](auto& document) { triggers.setEnemyFacing(first, MapFacing::left, document); });
    transact([&](auto& document) { triggers.setEnemyMob(first, "turret", document); });
    EXPECT_THAT(level().triggers[0].action.spawns(), ElementsAre(MapTriggerSpawn{"turret", {5, 3}, MapFacing::left}));
    EXPECT_EQ(refusal([&](auto& document) { triggers.removeEnemy(first, document); }),
              "A trigger must contain at least one enemy spawn.");

    act([&] { triggers.addEnemy("chaser", level()); });
    act([&] { presentation().onSelectCell({6, 3}); });
    EXPECT_THAT(presentation().spawns, testing::SizeIs(2));
    transact([&](auto& document) { triggers.removeEnemy(first, document); });
    EXPECT_THAT(level().triggers[0].action.spawns(), ElementsAre(MapTriggerSpawn{"chaser", {6, 3}}));
    EXPECT_FALSE(triggers.selectedSpawn());

    for (int step = 0; step < 4; ++step)
        act([&] { workspace.history().undo(); });
    EXPECT_FALSE(workspace.history().canUndo());
    EXPECT_THAT(level().triggers[0].action.spawns(), ElementsAre(MapTriggerSpawn{"chaser", {5, 3}}));

    // An enemy waiting for its cell leaves the map alone until it has one.
    act([&] { triggers.addEnemy("chaser", level()); });
    const TriggerSpawnHandle waiting = triggers.selectedSpawn().value();
    transact([&](auto& document) { triggers.removeEnemy(waiting, document); });
    EXPECT_FALSE(triggers.isPlacingEnemy());
    EXPECT_FALSE(workspace.history().canUndo());
}

TEST_F(TriggerAuthoring, TypingAMessageIsOneDraftStepAndTheMessageRulesApply)
{
    beginDraft(TriggerDraftKind::managerMessage);
    act([&] { triggers.selectPane(TriggerWorkspacePane::enemies); });
    EXPECT_EQ(triggers.pane(), TriggerWorkspacePane::activationArea);
    paint({{1, 1}});
    for (const char* typed : {"M", "MANAGER:", "MANAGER: Go"})
        act([&] { triggers.setDraftMessage(typed); });
    EXPECT_EQ(triggers.creationProblem(workspace.campaign()),
              "Author only the message body; the game adds the MANAGER: prefix.");
    act([&] { triggers.undoDraft(); });
    EXPECT_EQ(triggers.draft()->managerMessage, "");
    act([&] { triggers.redoDraft(); });
    act([&] { triggers.setDraftMessage("Go east."); });
    act([&] { triggers.undoDraft(); });
    EXPECT_EQ(triggers.draft()->managerMessage, "MANAGER: Go");
    act([&] { triggers.setDraftMessage("Go east."); });

    transact([&](auto& document) { triggers.createTrigger(document); });
    const MapTrigger created = level().triggers.back();
    EXPECT_EQ(created.action, MapTriggerAction::managerMessage("Go east."));
    EXPECT_EQ(refusal([&](auto& document) { triggers.setTriggerMessage(" ", document); }),
              "A manager message must contain non-whitespace text.");
    transact([&](auto& document) { triggers.setTriggerMessage("Go west.", document); });
    EXPECT_EQ(level().triggers.back().action, MapTriggerAction::managerMessage("Go west."));

    transact([&](auto& document) { triggers.deleteSelectedTrigger(document); });
    EXPECT_EQ(level().triggers.size(), 1U);
    EXPECT_FALSE(triggers.selectedTriggerID());
}

}  // namespace
}  // namespace vxm::test
