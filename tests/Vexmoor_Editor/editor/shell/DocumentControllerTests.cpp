#include "Vexmoor_Editor/editor/shell/documents/EditorLaunchDocumentPolicy.h"
#include "Vexmoor_Editor/editor/shell/documents/PackageDialog.h"
#include "tests/Vexmoor_Editor/editor/shell/ShellFixture.h"

#include <QLineEdit>

namespace vxm::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;
using Documents = ShellFixture;

void enterName(QDialog* dialog, const std::string& name)
{
    ASSERT_TRUE(dynamic_cast<PackageDialog*>(dialog));
    auto& field = *dialog->findChild<QLineEdit*>("fileNameEdit");
    field.setText(QString::fromStdString(name));
    pressKey(field, Qt::Key_Return);
}

TEST(LaunchPolicy, TriesOnlyTheVariableOrElseTheNewestRecentDocument)
{
    const auto destination = [](std::string_view variable, const std::vector<fs::path>& recents) {
        const auto exists = [](const fs::path& path) { return path != "missing"; };
        return EditorLaunchDocumentPolicy::destination(variable, recents, exists).value_or("dialog");
    };
    EXPECT_EQ(destination("named", {"recent"}), "named");
    EXPECT_EQ(destination("missing", {"recent"}), "dialog");
    EXPECT_EQ(destination("", {"recent", "older"}), "recent");
    EXPECT_EQ(destination("", {"missing", "older"}), "dialog");
    EXPECT_EQ(destination("", {}), "dialog");
}

TEST_F(Documents, AFailedLaunchShowsTheErrorAndThenTheOpenDialog)
{
    const fs::path broken = folder.path() / "Broken.vxmwad";
    fs::create_directory(broken);
    controller.launch({}, broken.string());
    ASSERT_TRUE(freeDialog());
    EXPECT_EQ(visibleTexts(*freeDialog()).at(0), "“Broken.vxmwad” Could Not Be Opened");
    click(*freeDialog(), "OK");

    enterName(freeDialog(), package.string());
    EXPECT_TRUE(controller.windowOf(package));
    EXPECT_THAT(controller.recentDocuments().paths(), ElementsAre(package));
}

TEST_F(Documents, APackageOpensOnceUnderAnyOfItsNames)
{
    EditorWindow& window = openWindow();
    fs::create_directory_symlink(package, folder.path() / "Link.vxmwad");
    EXPECT_EQ(controller.open(folder.path() / "Link.vxmwad"), &window);
    EXPECT_EQ(controller.open(package / ""), &window);
}

TEST_F(Documents, ClosingAsksAboutTheDraftAndThenAboutSaving)
{
    EditorWindow& window = openWindow();
    addLevel(window);
    paintDraft(window);
    window.close();
    EXPECT_THAT(answerAlert(window, "Keep Editing"), StartsWith("Discard Trigger Draft?"));
    window.close();
    answerAlert(window, "Discard Draft");
    EXPECT_THAT(answerAlert(window, "Cancel"), StartsWith("Save Changes to “Test.vxmwad”?"));
    EXPECT_TRUE(window.isVisible());

    controller.quit();
    answerAlert(window, "Save");
    EXPECT_EQ(controller.documentCount(), 0U);
    EXPECT_EQ(savedLevelCount(), 2U);
    queue.drain();
}

TEST_F(Documents, AFailedSaveKeepsTheWindowAndItsChanges)
{
    EditorWindow& window = openWindow();
    addLevel(window);
    fs::remove_all(package);
    writeFile(package, "in the way");
    window.close();
    answerAlert(window, "Save");
    answerAlert(window, "Save Anyway");
    EXPECT_THAT(answerAlert(window), StartsWith("“Test.vxmwad” Could Not Be Saved"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(Documents, SavingWarnsOnlyOfAnotherProgramsChanges)
{
    EditorWindow& window = openWindow();
    for (int count = 0; count < 2; ++count) {
        addLevel(window);
        chooseCommand(window, "File", "Save");
        EXPECT_FALSE(window.isWindowModified());
    }
    writeFile(package / "notes.txt", "mine");
    chooseCommand(window, "File", "Save");
    EXPECT_THAT(answerAlert(window, "Cancel"), StartsWith("“Test.vxmwad” Has Changed on Disk"));
    EXPECT_TRUE(fs::exists(package / "notes.txt"));
}

TEST_F(Documents, SaveAsAddsTheExtensionAndAsksBeforeReplacing)
{
    EditorWindow& window = openWindow();
    addLevel(window);
    chooseCommand(window, "File", "Save As…");
    enterName(openDialog(window), "Copy");
    EXPECT_EQ(window.document().path(), folder.path() / "Copy.vxmwad");
    EXPECT_EQ(window.windowTitle(), "Copy.vxmwad[*]");
    EXPECT_EQ(savedLevelCount(), 1U);

    chooseCommand(window, "File", "Save As…");
    enterName(openDialog(window), "Test.vxmwad");
    EXPECT_THAT(answerAlert(window, "Replace"), StartsWith("Replace “Test.vxmwad”?"));
    EXPECT_EQ(savedLevelCount(), 2U);
    EXPECT_THAT(controller.recentDocuments().paths(), ElementsAre(package, folder.path() / "Copy.vxmwad"));
}

TEST_F(Documents, RevertingAwayADraftsLevelLeavesOnlyDiscarding)
{
    EditorWindow& window = openWindow();
    Workspace& workspace = window.document().workspace();
    workspace.navigate(EditorDestination::level(addLevel(window)));
    paintDraft(window);
    chooseCommand(window, "File", "Revert to Saved");
    answerAlert(window, "Revert");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(visibleTexts(*openDialog(window)).at(0), "The Draft Level Was Removed");

    pressKey(*openDialog(window), Qt::Key_Escape);
    EXPECT_FALSE(openDialog(window));
    EXPECT_THAT(visibleTexts(window), testing::Contains("Draft Level Removed"));
    pressKey(window, Qt::Key_Escape);
    answerAlert(window, "Discard Draft");
    EXPECT_TRUE(findNamed(window, "Canvas"));
}

}  // namespace
}  // namespace vxm::test
