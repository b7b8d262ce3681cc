#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/levels/LevelNavigator.h"
#include "Vexmoor_Editor/editor/levels/MapInfoPanel.h"
#include "Vexmoor_Editor/editor/levels/ProjectNavigator.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/CampaignActions.h"
#include "tests/Vexmoor_Editor/editor/levels/LevelFixture.h"
#include "tests/support/WidgetEvents.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>

namespace vxm::test {
namespace {

using testing::StartsWith;

class LevelPanels : public testing::Test {
protected:
    /// Presses a button, and gives the sheet that it opens.
    QDialog& openSheet(QWidget& root, const std::string& button)
    {
        click(root, button);
        QDialog* sheet = openDialog(editor.window);
        if (!sheet)
            throw Error("No sheet opened for " + button);
        return *sheet;
    }

    QLineEdit& field(const std::string& name) { return dynamic_cast<QLineEdit&>(named(editor.window, name)); }
    static std::string textOf(QLineEdit& field) { return fromQString(field.text()); }

    ui::RowList& levelList() { return dynamic_cast<ui::RowList&>(named(editor.window, "Levels")); }

    /// Where the row's title begins: the first column of the row, from the left, that is not its background.
    int titleLeft(ui::ItemIndex index)
    {
        ui::RowList& list = levelList();
        const QImage row = list.viewport()->grab(list.itemRect(index)).toImage();
        const QRgb background = row.pixel(0, row.height() / 2);
        for (int x = 0; x < row.width(); ++x) {
            for (int y = 0; y < row.height(); ++y) {
                if (row.pixel(x, y) != background)
                    return x;
            }
        }
        return -1;
    }

    WorkspaceWindow editor{numberedLevels(3)};
    Workspace& workspace = editor.workspace;
};

TEST_F(LevelPanels, TheListIsSearchedByNumberAndMarksTheFindingsOfANewLevel)
{
    editor.perform([&] {
        for (int added = 0; added < 9; ++added)
            workspace.edit(edits::addLevel);
        workspace.navigate(level(1));
    });
    editor.show<LevelNavigator>({320, 700});
    typeText(named(editor.window, "Search Levels"), "1");
    EXPECT_EQ(levelList().sections().back().title, "Levels (4 of 12)");
    EXPECT_EQ(levelList().row({0, 3}).title, "Level 12");
    const MapLevelList& levels = workspace.campaign().levels;
    EXPECT_EQ(workspace.levelList.visibleLevelIDs,
              (std::vector{levels[0].id, levels[9].id, levels[10].id, levels[11].id}));

    typeText(named(editor.window, "Search Levels"), "");
    const int secondTitle = titleLeft({0, 1});
    click(editor.window, "Add Level");
    editor.perform([&] { actions::validateForGameplay(workspace); });
    EXPECT_THAT(answerAlert(editor.window), StartsWith("Gameplay Validation: The campaign has"));
    const ui::Row added = levelList().row({0, 12});
    EXPECT_EQ(added.title, "Level 13");
    EXPECT_EQ(added.symbolHelp, "3 Gameplay Errors");
    EXPECT_EQ(levelList().sections().back().selected, 12u);
    EXPECT_EQ(levelList().row({0, 0}).symbol, "") << "a level without findings shows no glyph";
    EXPECT_EQ(titleLeft({0, 1}), secondTitle) << "a title keeps its place when another level gains a glyph";
}

TEST_F(LevelPanels, ARowsMenuMovesItsLevelThroughTheMoveSheet)
{
    editor.show<LevelNavigator>({320, 600});
    QMenu* menu = openContextMenu(levelList(), {0, 2});
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuTitles(*menu),
              (std::vector<std::string>{"Duplicate", "Move to Position…", "Edit Briefing Text…", "Delete"}));
    chooseMenuItem(*menu, "Move to Position…");
    QDialog* sheet = openDialog(editor.window);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(workspace.destination(), level(3));
    EXPECT_FALSE(named(*sheet, "Move").isEnabled());
    click(*sheet, "Decrease Position");
    click(*sheet, "Decrease Position");
    EXPECT_FALSE(named(*sheet, "Decrease Position").isEnabled());
    typeText(named(*sheet, "Position"), "2");
    click(*sheet, "Move");
    EXPECT_THAT(levelOrder(workspace), testing::ElementsAre(1, 3, 2));
    EXPECT_EQ(workspace.destination(), level(3));
    EXPECT_EQ(levelList().sections().back().selected, 1u);

    click(editor.window, "Duplicate Selected Level");
    EXPECT_EQ(workspace.destination(), EditorDestination::level(workspace.campaign().levels[2].id));
    click(editor.window, "Delete Selected Level");
    click(editor.window, "Delete Selected Level");
    click(editor.window, "Delete Selected Level");
    EXPECT_THAT(levelOrder(workspace), testing::ElementsAre(1));
    EXPECT_FALSE(named(editor.window, "Delete Selected Level").isEnabled()) << "the last level stays";
}

TEST_F(LevelPanels, RowsAreDraggedOnlyWhileTheWholeCampaignIsListed)
{
    editor.show<LevelNavigator>({320, 600});
    const auto dragFirstBelowThird = [&] {
        ui::RowList& list = levelList();
        const std::size_t section = list.sections().size() - 1;
        drag(*list.viewport(), list.itemRect({section, 0}).center(), list.itemRect({section, 2}).bottomLeft());
    };
    dragFirstBelowThird();
    EXPECT_THAT(levelOrder(workspace), testing::ElementsAre(2, 3, 1));

    typeText(named(editor.window, "Search Levels"), "3");
    EXPECT_EQ(levelList().sections().back().title, "Levels (1 of 3)");
    ASSERT_FALSE(levelList().sections().back().move);
    dragFirstBelowThird();
    EXPECT_THAT(levelOrder(workspace), testing::ElementsAre(2, 3, 1));
}

TEST_F(LevelPanels, ARefusedParTimeIsReportedOnceAndGivesWayToTheStoredOne)
{
    editor.show<MapInfoPanel>({420, 900});
    QLineEdit& parTime = field("PAR Time");
    EXPECT_EQ(textOf(parTime), "00:30.000");
    typeText(parTime, "1:30.000");
    pressKey(parTime, Qt::Key_Return);
    EXPECT_EQ(answerAlert(editor.window), "Map Error: Enter PAR time as MM:SS.mmm, with seconds from 00 through 59.");
    flushEvents();
    EXPECT_EQ(answerAlert(editor.window), "") << "the alert's borrowing of the focus commits nothing";
    EXPECT_EQ(textOf(parTime), "00:30.000");

    typeText(parTime, "02:00.000");
    pressKey(parTime, Qt::Key_Tab);
    EXPECT_EQ(workspace.campaign().levels[0].parTime, 120);
    editor.perform([&] { workspace.history().undo(); });
    EXPECT_EQ(textOf(parTime), "00:30.000") << "an unfocused field follows the document";
}

TEST_F(LevelPanels, RefusedSurvivorsStayAsTypedUntilMended)
{
    editor.show<MapInfoPanel>({420, 900});
    QLineEdit& survivors = field("Survivors");
    typeText(survivors, "0");
    pressKey(survivors, Qt::Key_Return);
    EXPECT_EQ(answerAlert(editor.window),
              "Map Error: Invalid level field survivorCount for levels[0]: Survivor count must be 1 or greater.");
    EXPECT_EQ(textOf(survivors), "0");
    pressKey(survivors, Qt::Key_Return);
    EXPECT_THAT(answerAlert(editor.window), StartsWith("Map Error: Invalid level field survivorCount"));

    typeText(survivors, "+12");
    pressKey(survivors, Qt::Key_Return);
    EXPECT_EQ(workspace.campaign().levels[0].survivorCount, 12);
    EXPECT_EQ(textOf(survivors), "12");
    EXPECT_EQ(answerAlert(editor.window), "");
}

TEST_F(LevelPanels, TheInspectorFollowsTheShownLevelAndShowsNothingWithoutOne)
{
    editor.perform([&] {
        workspace.edit([](auto& document) { edits::setBriefingText(document, "Done.", levelID(2)); });
        workspace.navigate(level(2));
    });
    editor.show<MapInfoPanel>({420, 900});
    EXPECT_THAT(visibleTexts(editor.window), testing::IsSupersetOf({"6 cells", "3 cells", "Set", "None"}));
    typeText(field("PAR Time"), "05:00.000");
    editor.perform([&] { workspace.navigate(level(1)); });
    EXPECT_EQ(textOf(field("PAR Time")), "00:30.000") << "typed text stays with its level";
    EXPECT_EQ(workspace.campaign().levels[1].parTime, 300) << "committed before the level changed";

    editor.perform([&] { workspace.navigate(EditorDestination::page(EditorDestination::Kind::tiles)); });
    EXPECT_EQ(findNamed(editor.window, "PAR Time"), nullptr);
}

TEST_F(LevelPanels, TheFloorIsChosenAmongThePackagesImagesWithAPreview)
{
    editor.show<MapInfoPanel>({420, 900});
    const WADImagePath image = workspace.document().wad().imagePaths().front();
    // The first image is a square of 16 pixels, shown enlarged to the preview's bounds.
    const auto previewShown = [&] {
        return std::ranges::any_of(editor.window.findChildren<QWidget*>(), [](const QWidget* child) {
            return child->isVisible() && child->size() == QSize(160, 160);
        });
    };
    EXPECT_FALSE(previewShown());
    choose(named(editor.window, "Floor Image"), image.leafName());
    EXPECT_EQ(workspace.campaign().levels[0].floorImagePath, image);
    EXPECT_TRUE(previewShown());

    choose(named(editor.window, "Floor Image"), "None");
    EXPECT_FALSE(workspace.campaign().levels[0].floorImagePath);
    EXPECT_FALSE(previewShown());
}

TEST_F(LevelPanels, TextSheetsStoreTrimmedTextAndReportWhatTheyCannotStore)
{
    editor.show<MapInfoPanel>({420, 900});
    QDialog& briefing = openSheet(editor.window, "Edit Briefing Text…");
    EXPECT_THAT(visibleTexts(briefing), testing::Contains("Post-Level Briefing — Level 1"));
    typeText(named(briefing, "Post-Level Briefing"), "\n  Sector clear.\nWell done.  \n");
    click(briefing, "Save");
    EXPECT_EQ(workspace.campaign().levels[0].briefingText, "Sector clear.\nWell done.");
    EXPECT_FALSE(openDialog(editor.window));

    QDialog& message = openSheet(editor.window, "Edit Manager Message…");
    typeText(named(message, "On Level Start Manager Message"), "manager: hold the line");
    click(message, "Save");
    EXPECT_EQ(answerAlert(editor.window),
              "Manager Message Error: Author only the message body; the game adds the MANAGER: prefix.");
    ASSERT_EQ(openDialog(editor.window), &message) << "the sheet stays open with the text as typed";
    click(message, "Cancel");
    EXPECT_FALSE(workspace.campaign().levels[0].onLevelStartManagerMessage);
}

TEST_F(LevelPanels, ASheetWhoseLevelIsUndoneAwayReportsItOnSave)
{
    editor.perform([&] {
        workspace.edit(edits::addLevel);
        workspace.navigate(EditorDestination::level(workspace.campaign().levels.back().id));
    });
    const Uuid added = workspace.campaign().levels.back().id;
    editor.show<MapInfoPanel>({420, 900});
    QDialog& sheet = openSheet(editor.window, "Edit Briefing Text…");
    editor.perform([&] { workspace.history().undo(); });
    EXPECT_THAT(visibleTexts(sheet), testing::Contains("Post-Level Briefing — Level 4"));
    typeText(named(sheet, "Post-Level Briefing"), "Too late.");
    click(sheet, "Save");
    EXPECT_EQ(answerAlert(editor.window), fmt::format("Briefing Error: Unknown level ID: {}.", added));
    click(sheet, "Cancel");
}

TEST_F(LevelPanels, TheResizeSheetReportsThePlanAndRefusesWhatCannotBe)
{
    editor.show<MapInfoPanel>({420, 900});
    QDialog& sheet = openSheet(editor.window, "Resize Level…");
    QWidget& resize = named(sheet, "Resize");
    EXPECT_TRUE(resize.isEnabled());
    EXPECT_THAT(visibleTexts(sheet), testing::IsSupersetOf({"6 × 3", "(0, 0)", "No"}));
    // The form has its own size, which the report's rows and the error that takes their place leave as it is.
    EXPECT_EQ(sheet.findChild<ui::Form*>()->size(), QSize(460, 520));
    const QSize opened = sheet.size();

    typeText(named(sheet, "Width"), "0");
    EXPECT_THAT(visibleTexts(sheet), testing::Contains("Level width and height must both be at least 1."));
    EXPECT_FALSE(resize.isEnabled());
    flushEvents();
    EXPECT_EQ(sheet.size(), opened);
    typeText(named(sheet, "Width"), "4");
    typeText(named(sheet, "Height"), "129");
    EXPECT_FALSE(resize.isEnabled()) << "too tall, though the plan is shown";
    EXPECT_THAT(visibleTexts(sheet), testing::Contains("This resize removes 2 placed items."));
    typeText(named(sheet, "Height"), "128");
    EXPECT_TRUE(resize.isEnabled());

    click(sheet, "bottomRight");
    EXPECT_THAT(visibleTexts(sheet),
                testing::IsSupersetOf({"(0, 0) → (0, 125)", "This resize removes 1 placed items.",
                                       "The start position moves and is clipped to remain inside the resized level."}));
    click(sheet, "Resize");
    EXPECT_EQ(workspace.campaign().levels[0].height, 128);
    EXPECT_EQ(workspace.campaign().levels[0].startCell, (MapCell{0, 125}));
    EXPECT_FALSE(openDialog(editor.window));
}

TEST_F(LevelPanels, TheSidebarsMapRowReturnsToTheLastLevel)
{
    editor.perform([&] { workspace.navigate(level(3)); });
    auto& sidebar = *findVisible<ui::RowList>(editor.show<ProjectNavigator>({240, 500}));
    EXPECT_EQ(sidebar.row({0, 0}).accessories.at(0).text, "Level 3");
    EXPECT_EQ(sidebar.sections()[0].selected, 0u);

    clickItem(sidebar, {2, 0});
    EXPECT_EQ(workspace.destination(), EditorDestination::page(EditorDestination::Kind::files));
    EXPECT_FALSE(sidebar.sections()[0].selected);
    clickItem(sidebar, {0, 0});
    EXPECT_EQ(workspace.destination(), level(3));

    editor.perform([&] { workspace.edit([](auto& document) { edits::removeLevel(document, levelID(3)); }); });
    EXPECT_EQ(sidebar.row({0, 0}).accessories.at(0).text, "Level 1");
}

}  // namespace
}  // namespace vxm::test
