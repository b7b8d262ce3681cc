#include "Vexmoor_Editor/editor/settings/LevelMusicAssignmentsPanel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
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

std::string levelTitle(std::size_t index)
{
    return fmt::format("Level {}", index + 1);
}

}  // namespace

LevelMusicAssignmentsPanel::LevelMusicAssignmentsPanel(Workspace& workspace)
    : workspace_(workspace),
      tracks_(levelMusicCandidates()),
      // A campaign can have many levels, so the list asks only for the rows in sight.
      list_(new ui::RowList(ui::RowStyle::twoLines, [this] { return levelSections(); }))
{
    list_->setAccessibleName("Level Music Assignments");
    const ui::View note = ui::paragraph("Idle and fight music must match the drone track's length, sample rate and "
                                        "channel count. A level does not start without both.",
                                        ui::TextRole::caption, ui::Tone::secondary);
    ui::setContent(this, ui::footnoted(list_, note));
}

std::optional<WADMusicPath> LevelMusicAssignmentsPanel::stored(const Slot& slot) const
{
    const MapLevel* level = workspace_.campaign().level(slot.levelID);
    return level ? (*level).*levelTracks[slot.track].member : std::nullopt;
}

void LevelMusicAssignmentsPanel::followSelection()
{
    const auto index = selected_ ? workspace_.campaign().levelIndex(selected_->levelID) : std::nullopt;
    if (!selected_ || !index) {
        selected_.reset();
        return picker_.follow(std::nullopt, nullptr, {});
    }
    const Slot slot = *selected_;
    // The key holds the level's number too, which names the picker.
    const std::string key = fmt::format("{} {} {}", slot.levelID.str(), slot.track, *index);
    picker_.follow(key, list_->viewport(), [this, slot, index] {
        const auto stored = [this, slot] { return this->stored(slot); };
        const auto choose = [this, slot](const std::optional<WADMusicPath>& path) {
            workspace_.edit(
                [&](VexmoorMapDocument& document) { levelTracks[slot.track].set(document, path, slot.levelID); });
        };
        const auto choices = [this] { return optionalFileChoices(tracks_(workspace_.document())); };
        return ui::picker({ui::binding(stored, choose), choices}, [stored] { return notOfferedTitle(stored()); })
            .accessibleName(fmt::format("{} {}", levelTitle(*index), levelTracks[slot.track].title));
    });
}

std::vector<ui::RowSection> LevelMusicAssignmentsPanel::levelSections()
{
    followSelection();
    const MapLevelList& levels = workspace_.campaign().levels;
    std::vector<ui::RowSection> sections;
    sections.reserve(levels.size());
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Uuid levelID = levels[index].id;
        ui::RowSection& section = sections.emplace_back();
        section.title = levelTitle(index);
        section.count = std::size(levelTracks);
        if (selected_ && selected_->levelID == levelID) {
            section.selected = selected_->track;
            section.control = ui::RowControl{selected_->track, picker_.widget()};
        }
        section.select = [this, levelID](std::size_t track) { selected_ = Slot{levelID, track}; };
        section.open = [this](std::size_t) { picker_.focus(); };
        section.row = [this, levelID](std::size_t track) {
            const std::optional<WADMusicPath> path = stored({levelID, track});
            const bool isOffered = path && contains(tracks_(workspace_.document()), *path);
            ui::Row row{.title = std::string(levelTracks[track].title),
                        .subtitle = isOffered ? path->leafName() : notOfferedTitle(path),
                        .reservesSymbolSpace = true};
            if (!path) {
                row.symbol = "exclamationmark.circle.fill";
                row.symbolTone = ui::Tone::error;
                row.symbolHelp = "Required";
            }
            return row;
        };
    }
    return sections;
}

}  // namespace vxm
