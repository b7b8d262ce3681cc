#include "Vexmoor_Editor/editor/levels/LevelNavigatorModel.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"
#include "tests/Vexmoor_Editor/editor/levels/LevelFixture.h"

namespace vxm::test {
namespace {

using testing::ElementsAre;
using Kind = EditorDestination::Kind;

class LevelNavigation : public testing::Test {
protected:
    void act(const std::function<void()>& action)
    {
        action();
        workspace.settle();
        model.settle();
    }

    std::vector<std::size_t> visibleOrdinals() const
    {
        std::vector<std::size_t> ordinals;
        for (const IndexedLevel& entry : model.visibleLevels())
            ordinals.push_back(entry.ordinal);
        return ordinals;
    }

    void select(std::uint64_t number)
    {
        act([&] { workspace.navigate(level(number)); });
    }

    TestWorkspace editor{numberedLevels(5)};
    Workspace& workspace = editor.workspace;
    LevelListState& list = workspace.levelList;
    LevelNavigatorModel model{workspace};
};

TEST_F(LevelNavigation, TheSearchMatchesTheLevelNumberAsTyped)
{
    act([&] {
        for (int added = 0; added < 7; ++added)
            workspace.edit(edits::addLevel);
    });
    EXPECT_EQ(model.headerTitle(), "Levels (12)");

    struct Case {
        std::string search;
        std::vector<std::size_t> shown;
        std::string header;
    };
    for (const Case& each : {Case{"1", {1, 10, 11, 12}, "Levels (4 of 12)"}, Case{"12", {12}, "Levels (1 of 12)"},
                             Case{"01", {}, "Levels (0 of 12)"}, Case{" 1", {}, "Levels (0 of 12)"}}) {
        act([&] { list.searchText = each.search; });
        EXPECT_EQ(visibleOrdinals(), each.shown) << each.search;
        EXPECT_EQ(model.headerTitle(), each.header) << each.search;
        EXPECT_FALSE(model.canReorder());
    }
    EXPECT_EQ(model.emptyText(), "No levels match \u2018 1\u2019");
    EXPECT_EQ(model.emptySymbol(), "magnifyingglass");
    EXPECT_EQ(list.visibleLevelIDs, std::vector<Uuid>{}) << "the list reports what it shows";
}

TEST_F(LevelNavigation, FiltersKeepLevelsThatNeedAttentionOrHaveABriefing)
{
    act([&] { list.filter = LevelFilter::needsAttention; });
    EXPECT_EQ(model.headerTitle(), "Levels (0 of 5)");
    EXPECT_EQ(model.emptyText(), "No levels match this filter");
    EXPECT_EQ(model.emptySymbol(), "exclamationmark.triangle");

    act([&] {
        workspace.edit([](auto& document) { edits::setBriefingText(document, "  Well done. ", levelID(4)); });
        model.addLevel();
        workspace.refreshDiagnosticsNow();
    });
    EXPECT_THAT(visibleOrdinals(), ElementsAre(6));
    EXPECT_EQ(model.status(workspace.campaign().levels[5]).diagnosticLabel, "3 Gameplay Errors");

    act([&] { list.filter = LevelFilter::briefings; });
    EXPECT_THAT(visibleOrdinals(), ElementsAre(4));
    ASSERT_TRUE(model.selectedLevelOutsideFilter());
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    EXPECT_EQ(model.selectedLevelOutsideFilter()->ordinal, 6u) << "the added level stays selected, with its number";
    EXPECT_EQ(model.headerTitle(), "Levels (1 of 6)");

    select(4);
    EXPECT_FALSE(model.selectedLevelOutsideFilter());
}

TEST_F(LevelNavigation, DeletingSelectsTheNextLevelOrElseThePrevious)
{
    select(3);
    act([&] { model.deleteLevel(levelID(3)); });
    EXPECT_EQ(workspace.destination(), level(4));

    select(5);
    act([&] { model.deleteLevel(levelID(5)); });
    EXPECT_EQ(workspace.destination(), level(4));

    act([&] { model.deleteLevel(levelID(1)); });
    EXPECT_EQ(workspace.destination(), level(4)) << "an unselected level goes without moving the selection";
    EXPECT_THAT(levelOrder(workspace), ElementsAre(2, 4));
    EXPECT_EQ(model.levelIDAfterDeleting(levelID(9)), levelID(2));

    act([&] { model.deleteLevel(levelID(2)); });
    EXPECT_FALSE(model.canDelete());
    act([&] { model.deleteLevel(levelID(4)); });
    EXPECT_EQ(workspace.mapErrorMessage, "A map must contain at least one level.");
    EXPECT_THAT(levelOrder(workspace), ElementsAre(4));
    EXPECT_EQ(model.levelIDAfterDeleting(levelID(4)), std::nullopt);
}

TEST_F(LevelNavigation, AMoveClampsThePositionAndKeepsTheLevelSelected)
{
    struct Case {
        std::uint64_t level;
        Int position;
        std::vector<std::uint64_t> order;
    };
    for (const Case& each : {Case{2, 4, {1, 3, 4, 2, 5}}, Case{4, 1, {4, 1, 2, 3, 5}}, Case{3, 0, {3, 1, 2, 4, 5}},
                             Case{2, -7, {2, 1, 3, 4, 5}}, Case{1, 99, {2, 3, 4, 5, 1}}}) {
        TestWorkspace fresh{numberedLevels(5)};
        LevelNavigatorModel moving(fresh.workspace);
        const auto request = moving.beginMove(levelID(each.level));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->position, static_cast<Int>(each.level));
        moving.moveLevel(levelID(each.level), each.position);
        fresh.workspace.settle();
        EXPECT_EQ(levelOrder(fresh.workspace), each.order) << each.level << " to " << each.position;
        EXPECT_EQ(fresh.workspace.destination(), level(each.level));
    }

    select(1);
    act([&] { model.moveLevel(levelID(3), 3); });
    act([&] { model.moveLevel(levelID(3), 40); });
    act([&] { model.moveLevel(levelID(8), 1); });
    EXPECT_THAT(levelOrder(workspace), ElementsAre(1, 2, 4, 5, 3));
    EXPECT_EQ(workspace.destination(), level(3)) << "only the real move selected the level";
    act([&] { workspace.history().undo(); });
    EXPECT_FALSE(workspace.history().canUndo()) << "one step for the one move";
    EXPECT_FALSE(model.beginMove(levelID(8)));
}

TEST_F(LevelNavigation, AddingAndDuplicatingSelectTheNewLevel)
{
    select(2);
    act([&] { model.duplicate(levelID(2)); });
    const Uuid copy = workspace.campaign().levels[2].id;
    EXPECT_EQ(workspace.destination(), EditorDestination::level(copy));
    EXPECT_EQ(levelOrder(workspace)[3], 3u);

    act([&] { model.addLevel(); });
    EXPECT_EQ(workspace.destination(), EditorDestination::level(workspace.campaign().levels.back().id));

    act([&] { workspace.history().undo(); });
    EXPECT_EQ(workspace.destination(), level(1)) << "undoing the selected level's addition";

    act([&] { workspace.navigate(EditorDestination::page(Kind::tiles)); });
    act([&] { workspace.history().undo(); });
    EXPECT_EQ(workspace.destination(), EditorDestination::page(Kind::tiles));
}

TEST_F(LevelNavigation, ReorderingNeedsTheWholeListAndNoDraft)
{
    act([&] { model.reorderLevels({0, 1}, 4); });
    EXPECT_THAT(levelOrder(workspace), ElementsAre(3, 4, 1, 2, 5));

    act([&] { list.filter = LevelFilter::briefings; });
    act([&] { model.reorderLevels({0}, 5); });
    EXPECT_THAT(levelOrder(workspace), ElementsAre(3, 4, 1, 2, 5));

    act([&] {
        list.filter = LevelFilter::all;
        workspace.selectAssetPanelSection(AssetPanelSection::triggers);
        actions::startTriggerDraft(workspace, TriggerDraftKind::enemySpawns);
    });
    ASSERT_TRUE(model.documentEditingDisabled());
    act([&] {
        model.reorderLevels({0}, 5);
        model.addLevel();
        model.duplicate(levelID(1));
        model.deleteLevel(levelID(1));
        model.moveLevel(levelID(1), 5);
    });
    EXPECT_FALSE(model.beginMove(levelID(1)));
    EXPECT_THAT(levelOrder(workspace), ElementsAre(3, 4, 1, 2, 5));
}

TEST_F(LevelNavigation, TheListReportsWhatItShowsOnlyWhenThatChanges)
{
    act([] {});
    EXPECT_EQ(list.visibleLevelIDs, levelIDs(workspace.campaign())) << "reported when first shown";
    list.visibleLevelIDs.reset();
    act([&] { workspace.navigate(level(2)); });
    EXPECT_FALSE(list.visibleLevelIDs);
    act([&] { list.searchText = "2"; });
    EXPECT_EQ(list.visibleLevelIDs, std::vector{levelID(2)});
}

}  // namespace
}  // namespace vxm::test
