#include "Vexmoor_Editor/editor/settings/GameAudioPanel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/settings/LevelMusicAssignmentsPanel.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/settings/SoundEffectAssignmentGroup.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"

#include <QComboBox>
#include <QTimer>

#include <cmath>

namespace vxm {
namespace {

std::string_view musicNote(GameMusicRole role)
{
    return role == GameMusicRole::menu
               ? "Plays in the menus. It must match the drone track's length, sample rate and channel count."
               : "Plays under every level, which does not start without it. Level and menu music must match it.";
}

}  // namespace

GameAudioPanel::GameAudioPanel(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    for (const GameMusicRole role : allCases<GameMusicRole>())
        tracks_.emplace(role, gameMusicCandidates(role));

    const auto isShowing = [this](Section section) {
        return [this, section] { return this->workspace().audio.section == section; };
    };
    const ui::View sections = ui::segmentedControl("Section", {this->workspace().audio.section,
                                                               {{Section::gameMusic, "Game Music"},
                                                                {Section::levelMusic, "Level Music"},
                                                                {Section::soundEffects, "Sound Effects"}}});
    const ui::View levelMusic = new LevelMusicAssignmentsPanel(workspace);
    const ui::View content = ui::column({gameMusic().visibleIf(isShowing(Section::gameMusic)).grow(),
                                         levelMusic.visibleIf(isShowing(Section::levelMusic)).grow(),
                                         soundEffects().visibleIf(isShowing(Section::soundEffects)).grow()},
                                        {.spacing = 0});
    ui::setContent(this, ui::libraryPanel({.title = "Audio",
                                           .errorTitle = "Map Error",
                                           .filters = {sections.maximumWidth(420).grow(), ui::spacer()},
                                           .content = content}));
}

ui::View GameAudioPanel::gameMusic()
{
    auto* form = new ui::Form;
    for (const GameMusicRole role : allCases<GameMusicRole>()) {
        const std::string name(title(role));
        const auto stored = [this, role] { return campaign().gameAudio[role]; };
        const auto setAsset = [this, role](const std::optional<WADMusicPath>& path) {
            workspace().edit([&](VexmoorMapDocument& document) { edits::setMusicAsset(document, path, role); });
        };
        const auto setLevel = [this, role](double percentage) {
            const auto level = AudioMixLevel::clamped(static_cast<Int>(std::round(percentage)));
            workspace().edit([&](VexmoorMapDocument& document) { edits::setMusicMixLevel(document, level, role); });
        };
        const auto choices = [this, role] { return optionalFileChoices(tracks_.at(role)(document())); };

        form->section(name).footer(std::string(musicNote(role)));
        const ui::View picker = ui::picker({ui::binding([stored] { return stored().asset; }, setAsset), choices},
                                           [stored] { return notOfferedTitle(stored().asset); });
        const ui::View mark = requiredMark([stored, role] { return role == GameMusicRole::drone && !stored().asset; });
        form->labelled("Track", ui::row({mark, picker.accessibleName(name + " Track")}));
        const auto percentage = [stored] { return static_cast<double>(stored().mixLevel.rawValue()); };
        form->slider("Mix Level", ui::binding(percentage, setLevel), {0, 100, 1},
                     [](double shown) { return fmt::format("{} %", static_cast<int>(std::round(shown))); })
            .control()
            .accessibleName(name + " Mix Level");
    }
    return form;
}

ui::View GameAudioPanel::soundEffects()
{
    // A campaign can have thousands of events, so the list asks only for the rows in sight.
    assignments_ = new ui::RowList(ui::RowStyle::twoLines, [this] { return assignmentSections(); });
    assignments_->setAccessibleName("Sound Effect Assignments");
    const ui::View note =
        ui::paragraph("The game does not start until the Kestrix and every powerup have their sounds.",
                      ui::TextRole::caption, ui::Tone::secondary);
    return ui::footnoted(assignments_, note);
}

void GameAudioPanel::regroup()
{
    const VXMMap& map = campaign();
    if (groupedMap_ && groupedMap_->mobs.isSameObject(map.mobs) && groupedMap_->powerups.isSameObject(map.powerups))
        return;
    groupedMap_ = map;
    groups_ = SoundEffectAssignmentGroup::groups(map);
    places_.clear();
    for (std::size_t section = 0; section < groups_.size(); ++section) {
        for (std::size_t item = 0; item < groups_[section].assignments.size(); ++item)
            places_.emplace(groups_[section].assignments[item].target.id(), ui::ItemIndex{section, item});
    }
}

void GameAudioPanel::followSelectedAssignment()
{
    const auto& selected = workspace().audio.selectedAssignmentID;
    const auto place = selected ? places_.find(*selected) : places_.end();
    if (place == places_.end())
        return picker_.follow(std::nullopt, nullptr, {});
    picker_.follow(selected, assignments_->viewport(), [&] {
        const SoundEffectAssignmentTarget target =
            groups_[place->second.section].assignments[place->second.item].target;
        const auto stored = [this, target] { return assignedSoundEffect(campaign(), target); };
        const auto assign = [this, target](const std::optional<Identifier>& soundEffectID) {
            workspace().edit(
                [&](VexmoorMapDocument& document) { edits::assignSoundEffect(document, soundEffectID, target); });
            workspace().audio.selectedAssignmentID = target.id();
            revealedAssignmentID_ = target.id();
            if (soundEffectID)
                workspace().audio.selectedSoundEffectID = soundEffectID;
        };
        return soundEffectPicker(ui::binding(stored, assign), workspace());
    });
}

std::vector<ui::RowSection> GameAudioPanel::assignmentSections()
{
    regroup();
    followSelectedAssignment();
    const auto& selectedID = workspace().audio.selectedAssignmentID;
    const auto place = selectedID ? places_.find(*selectedID) : places_.end();
    const std::optional<ui::ItemIndex> selected = place == places_.end() ? std::nullopt : std::optional(place->second);

    std::vector<ui::RowSection> sections;
    sections.reserve(groups_.size());
    for (std::size_t index = 0; index < groups_.size(); ++index) {
        const SoundEffectAssignmentGroup& group = groups_[index];
        ui::RowSection& section = sections.emplace_back();
        section.title = group.title;
        if (group.id.starts_with("mob:") || group.id.starts_with("powerup:"))
            section.accessories = {{.text = group.id.starts_with("mob:") ? "Mob" : "Powerup"}};
        section.count = group.assignments.size();
        if (selected && selected->section == index) {
            section.selected = selected->item;
            section.control = ui::RowControl{selected->item, picker_.widget()};
        }
        section.select = [this, index](std::size_t item) {
            const std::string id = groups_.at(index).assignments.at(item).target.id();
            workspace().audio.selectedAssignmentID = id;
            revealedAssignmentID_ = id;
        };
        section.open = [this](std::size_t) { picker_.focus(); };
        section.row = [this, index](std::size_t item) {
            const SoundEffectAssignment& assignment = groups_.at(index).assignments.at(item);
            const std::optional<Identifier> soundEffectID = assignedSoundEffect(campaign(), assignment.target);
            const MapSoundEffect* definition = soundEffectID ? campaign().soundEffect(*soundEffectID) : nullptr;
            ui::Row row{.title = assignment.title,
                        .subtitle = definition ? definition->displayName : "-none-",
                        .reservesSymbolSpace = true};
            if (assignment.required && !soundEffectID) {
                row.symbol = "exclamationmark.circle.fill";
                row.symbolTone = ui::Tone::error;
                row.symbolHelp = "Required";
            }
            // Marks the event that was asked to be shown, or that was last changed.
            if (workspace().audio.selectedAssignmentID == assignment.target.id())
                row.accessories = {{.symbol = "arrow.left", .tone = ui::Tone::accent, .help = "Selected"}};
            return row;
        };
    }
    return sections;
}

void GameAudioPanel::refresh()
{
    if (workspace().audio.section == Section::soundEffects &&
        workspace().audio.selectedAssignmentID != revealedAssignmentID_)
        // The rows of a new campaign are built after this.
        QTimer::singleShot(0, this, [this] { revealSelectedAssignment(); });
}

void GameAudioPanel::revealSelectedAssignment()
{
    const auto& selected = workspace().audio.selectedAssignmentID;
    revealedAssignmentID_ = selected;
    const auto place = selected ? places_.find(*selected) : places_.end();
    if (place == places_.end() || !assignments_->isVisible())
        return;
    assignments_->scrollTo(place->second);
    ui::settle(this);
    picker_.focus();
}

}  // namespace vxm
