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

std::string groupsKey(const VXMMap& map)
{
    std::string key;
    for (const SoundEffectAssignmentGroup& group : SoundEffectAssignmentGroup::groups(map))
        key += fmt::format("{}\n{}\n", group.id, group.title);
    return key;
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
                                           .filters = {sections.width(420), ui::spacer()},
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
    assignments_ = new ui::Form;
    assignments_->section().footer("The game does not start until the Kestrix and every powerup have their sounds.");
    assignments_->dynamic([this] { return groupsKey(campaign()); }, [this](ui::Form& form) { addGroupRows(form); });
    return assignments_;
}

void GameAudioPanel::addGroupRows(ui::Form& form)
{
    assignmentPickers_.clear();
    revealedAssignmentID_.reset();
    for (const SoundEffectAssignmentGroup& group : SoundEffectAssignmentGroup::groups(campaign())) {
        const ui::FormSection section = form.section(group.title);
        if (group.id.starts_with("mob:") || group.id.starts_with("powerup:"))
            section.accessory(ui::label(group.id.starts_with("mob:") ? "Mob" : "Powerup", ui::TextRole::caption,
                                        ui::Tone::secondary));
        for (const SoundEffectAssignment& assignment : group.assignments) {
            const SoundEffectAssignmentTarget target = assignment.target;
            const auto stored = [this, target] { return assignedSoundEffect(campaign(), target); };
            const auto assign = [this, target](const std::optional<Identifier>& id) {
                workspace().edit([&](VexmoorMapDocument& document) { edits::assignSoundEffect(document, id, target); });
                workspace().audio.selectedAssignmentID = target.id();
                revealedAssignmentID_ = target.id();
                if (id)
                    workspace().audio.selectedSoundEffectID = id;
            };
            const ui::FormRow row =
                SoundEffectDefinitionPicker{assignment.title, ui::binding(stored, assign), assignment.required}.addTo(
                    form, workspace());
            // Marks the event that was asked to be shown, or that was last changed.
            row.accessory(
                ui::symbolView("arrow.left", ui::Tone::accent).help("Selected").visibleIf([this, id = target.id()] {
                    return workspace().audio.selectedAssignmentID == id;
                }));
            assignmentPickers_[target.id()] = static_cast<QWidget*>(row.control())->findChild<QComboBox*>();
        }
    }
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
    const auto picker = selected ? assignmentPickers_.find(*selected) : assignmentPickers_.end();
    if (picker == assignmentPickers_.end() || !picker->second || !picker->second->isVisible())
        return;
    assignments_->ensureWidgetVisible(picker->second, 0, 48);
    picker->second->setFocus(Qt::OtherFocusReason);
}

}  // namespace vxm
