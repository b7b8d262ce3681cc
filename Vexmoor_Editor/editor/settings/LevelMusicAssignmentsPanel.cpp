#include "Vexmoor_Editor/editor/settings/LevelMusicAssignmentsPanel.h"

#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

using MusicSetter = void (*)(VexmoorMapDocument&, const std::optional<WADMusicPath>&, const Uuid&);

struct LevelTrack {
    std::string_view title;
    std::optional<WADMusicPath> MapLevel::*member;
    MusicSetter set;
};

constexpr LevelTrack levelTracks[] = {
    {"Idle", &MapLevel::idleMusicPath, &edits::setIdleMusicPath},
    {"Fight", &MapLevel::fightMusicPath, &edits::setFightMusicPath},
};

}  // namespace

LevelMusicAssignmentsPanel::LevelMusicAssignmentsPanel(Workspace& workspace)
    : workspace_(workspace), tracks_(levelMusicCandidates())
{
    section().footer("Idle and fight music must match the drone track's length, sample rate and channel count. "
                     "A level does not start without both.");
    dynamic(
        [&workspace] {
            std::string key;
            for (const MapLevel& level : workspace.campaign().levels)
                key += level.id.str();
            return key;
        },
        [this](ui::Form& form) {
            const auto& levels = workspace_.campaign().levels;
            for (std::size_t index = 0; index < levels.size(); ++index)
                addLevelRows(form, fmt::format("Level {}", index + 1), levels[index].id);
        });
}

void LevelMusicAssignmentsPanel::addLevelRows(ui::Form& form, const std::string& title, const Uuid& levelID)
{
    form.section(title);
    for (const LevelTrack& track : levelTracks) {
        const auto stored = [this, levelID, member = track.member] {
            const MapLevel* level = workspace_.campaign().level(levelID);
            return level ? (*level).*member : std::nullopt;
        };
        const auto choose = [this, levelID, set = track.set](const std::optional<WADMusicPath>& path) {
            workspace_.edit([&](VexmoorMapDocument& document) { set(document, path, levelID); });
        };
        const auto choices = [this] { return optionalFileChoices(tracks_(workspace_.document())); };
        const ui::View mark = requiredMark([stored] { return !stored(); });
        const ui::View picker =
            ui::picker({ui::binding(stored, choose), choices}, [stored] { return notOfferedTitle(stored()); });
        form.labelled(std::string(track.title),
                      ui::row({mark, picker.accessibleName(fmt::format("{} {}", title, track.title))}));
    }
}

}  // namespace vxm
