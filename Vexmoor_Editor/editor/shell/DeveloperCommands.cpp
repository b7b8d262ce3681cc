#include "Vexmoor_Editor/editor/shell/DeveloperCommands.h"

#include "Platform/base/Files.h"
#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"

#include <fcntl.h>
#include <sys/file.h>

#include <array>
#include <cerrno>

namespace vxm::DeveloperCommands {
namespace {

constexpr std::array campaignSaveSlotKeys{"campaign-save-slot.0", "campaign-save-slot.1", "campaign-save-slot.2",
                                          "campaign-save-slot.3"};

ui::Alert deleteAndDescribe(PreferenceStore& editorSettings)
{
    try {
        FilePreferenceStore gameSettings(gameSettingsFile());
        if (!deleteCampaignSaves(std::array<PreferenceStore*, 2>{&gameSettings, &editorSettings}, isGameRunning))
            return {"Vexmoor Is Running", "Quit Vexmoor before deleting its campaign saves."};
        return {"Campaign Saves Deleted", "All Vexmoor and Vexmoor Editor campaign save slots were deleted."};
    } catch (const Error& error) {
        return {"Campaign Saves Could Not Be Deleted", error.what()};
    }
}

}  // namespace

void confirmDeleteCampaignSaves(PreferenceStore& editorSettings)
{
    ui::showAlert(nullptr, {"Delete Campaign Saves?",
                            "This permanently deletes all four campaign save slots from Vexmoor and Vexmoor Editor.",
                            {{"Delete", [&] { ui::showAlert(nullptr, deleteAndDescribe(editorSettings)); }},
                             {"Cancel", {}, ui::AlertButton::Role::cancel}}});
}

bool deleteCampaignSaves(std::span<PreferenceStore* const> stores, const std::function<bool()>& isGameRunning)
{
    if (isGameRunning())
        return false;
    for (PreferenceStore* store : stores) {
        for (const char* key : campaignSaveSlotKeys)
            store->remove(key);
    }
    return true;
}

std::filesystem::path gameSettingsFile()
{
    return FilePreferenceStore::standardFile("game");
}

std::filesystem::path gameLockFile()
{
    return gameSettingsFile().replace_extension(".lock");
}

bool isGameRunning()
{
    const FileDescriptor lock(::open(gameLockFile().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    return lock && ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace vxm::DeveloperCommands
