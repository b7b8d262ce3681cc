#include "Vexmoor_Editor/editor/shell/DeveloperCommands.h"
#include "tests/Vexmoor_Editor/editor/shell/ShellFixture.h"

#include <QDialog>

#include <fcntl.h>
#include <sys/file.h>

namespace vxm::test {
namespace {

/// Settings on a disk that is full.
class UnwritableStore final : public PreferenceStore {
    std::optional<std::string> value(const std::string&) const override { return "saved"; }
    void store(const std::string&, const std::optional<std::string>&) override { throw Error("No space left."); }
};

class SaveDeletion : public ShellFixture {
protected:
    /// Confirms, and gives the title of the outcome.
    static std::string deleteSaves(PreferenceStore& editorSettings)
    {
        DeveloperCommands::confirmDeleteCampaignSaves(editorSettings);
        click(*freeDialog(), "Delete");
        const std::string title = visibleTexts(*freeDialog()).at(0);
        click(*freeDialog(), "OK");
        return title;
    }
};

TEST_F(SaveDeletion, WaitsForTheGameToQuitAndRemovesOnlyTheSlots)
{
    const auto gameSettings = [] { return FilePreferenceStore(DeveloperCommands::gameSettingsFile()); };
    gameSettings().set("campaign-save-slot.3", "saved");
    settings.set("campaign-save-slot.0", "saved");
    settings.set("campaign-save-slot.4", "other");
    {
        const FileDescriptor lock(::open(DeveloperCommands::gameLockFile().c_str(), O_CREAT | O_RDWR, 0600));
        ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);
        EXPECT_EQ(deleteSaves(settings), "Vexmoor Is Running");
        EXPECT_TRUE(settings.value("campaign-save-slot.0"));
    }
    EXPECT_EQ(deleteSaves(settings), "Campaign Saves Deleted");
    EXPECT_FALSE(gameSettings().value("campaign-save-slot.3"));
    EXPECT_FALSE(settings.value("campaign-save-slot.0"));
    EXPECT_TRUE(settings.value("campaign-save-slot.4"));
}

TEST_F(SaveDeletion, ReportsAFailedWriteAsSuch)
{
    UnwritableStore full;
    EXPECT_EQ(deleteSaves(full), "Campaign Saves Could Not Be Deleted");
}

}  // namespace
}  // namespace vxm::test
