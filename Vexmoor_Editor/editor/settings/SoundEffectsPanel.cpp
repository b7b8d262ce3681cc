#include "Vexmoor_Editor/editor/settings/SoundEffectsPanel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/settings/SoundEffectSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

#include <QPointer>

namespace vxm {
namespace {

std::string useCountText(std::size_t count)
{
    return fmt::format("{} {}", count, count == 1 ? "use" : "uses");
}

}  // namespace

SoundEffectsPanel::SoundEffectsPanel(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent),
      list_(new ui::RowList(ui::RowStyle::twoLines, [this] { return std::vector{section()}; })),
      player_(workspace.services().main)
{
    list_->setAccessibleName("Sound Effects");
    list_->setPlaceholder([this]() -> std::optional<ui::EmptyState> {
        if (!campaign().soundEffects.empty())
            return std::nullopt;
        return ui::EmptyState{"No Sound Effects", "speaker.wave.2",
                              "Add a sound effect to give the interface, the Kestrix, mobs and powerups their sounds."};
    });
    ui::setContent(this, ui::libraryPanel({.title = "Sound Library",
                                           .count = [this] { return std::to_string(campaign().soundEffects.size()); },
                                           .errorTitle = "Sound Effect Error",
                                           .actions = headerButtons(),
                                           .content = list_}));
}

void SoundEffectsPanel::settle()
{
    std::vector<Identifier> ids;
    for (const MapSoundEffect& cue : campaign().soundEffects)
        ids.push_back(cue.id);
    if (const auto& selected = selection(); ids != knownIDs_ && !(selected && contains(ids, *selected)))
        selectFirst();
    knownIDs_ = std::move(ids);
    if (playingID_ && !player_.isPlaying())
        playingID_.reset();
    if (std::exchange(knownSelection_, selection()) != selection())
        list_->scrollToSelection(ui::ScrollAnchor::nearest);
}

std::vector<ui::View> SoundEffectsPanel::headerButtons()
{
    const ui::Condition hasSelection = [this] { return selection().has_value(); };
    const auto add = [this] { AddSoundEffectSheet::present(this, workspace()); };
    const auto playing = [this] { return playingID_.has_value() && playingID_ == selection(); };
    return {
        ui::iconButton("plus", "Add Sound Effect", add).help("Add sound effect"),
        ui::iconButton([playing] { return playing() ? "stop.fill" : "play.fill"; },
                       [playing] { return playing() ? "Stop Preview" : "Play Preview"; }, [this] { togglePreview(); })
            .help([playing] { return playing() ? "Stop the preview" : "Play selected sound effect"; })
            .enabledIf(hasSelection),
        ui::iconButton("list.bullet.rectangle", "Show Assignments", [this] { showAssignments(); })
            .help("Show the game events that play it")
            .enabledIf(hasSelection),
        ui::iconButton("pencil", "Edit Sound Effect", [this] { editSelected(); })
            .help("Edit selected sound effect")
            .enabledIf(hasSelection),
        ui::iconButton("trash", "Delete Sound Effect", [this] { deleteSelected(); })
            .help("Delete selected sound effect")
            .enabledIf(hasSelection)};
}

ui::RowSection SoundEffectsPanel::section()
{
    const SharedList<MapSoundEffect> cues = campaign().soundEffects;
    ui::RowSection rows;
    rows.count = cues.size();
    if (const auto* selected = findFirst(cues, [&](const auto& cue) { return cue.id == selection(); }))
        rows.selected = static_cast<std::size_t>(selected - cues.data());
    rows.row = [this, cues](std::size_t index) { return row(cues[index]); };
    rows.select = [this, cues](std::size_t index) { selection() = cues[index].id; };
    rows.open = [this, cues](std::size_t index) {
        selection() = cues[index].id;
        editSelected();
    };
    rows.contextMenu = [this, cues](std::size_t index, ui::Menu& menu) {
        selection() = cues[index].id;
        menu.item("Play Preview", [this] { togglePreview(); });
        menu.item("Show Assignments", [this] { showAssignments(); });
        menu.item("Edit…", [this] { editSelected(); });
        menu.separator();
        menu.item("Delete…", [this] { deleteSelected(); });
    };
    return rows;
}

ui::Row SoundEffectsPanel::row(const MapSoundEffect& cue) const
{
    const std::size_t uses = soundEffectAssignmentTargets(campaign(), cue.id).size();
    const bool isPlaying = playingID_ == cue.id;
    return {.title = cue.displayName,
            .subtitle = fmt::format("{} · {} %", cue.asset.leafName(), cue.mixLevel.rawValue()),
            .symbol = isPlaying ? "speaker.wave.2" : "waveform",
            .symbolTone = isPlaying ? ui::Tone::accent : ui::Tone::secondary,
            .accessories = {{.text = useCountText(uses), .tone = uses == 0 ? ui::Tone::secondary : ui::Tone::primary}},
            .help = cue.asset.rawValue()};
}

const MapSoundEffect* SoundEffectsPanel::selectedCue() const
{
    const std::optional<Identifier>& selected = selection();
    if (!selected)
        return nullptr;
    const MapSoundEffect* cue = campaign().soundEffect(*selected);
    if (!cue)
        throw MapDocumentError::unknownSoundEffect(*selected);
    return cue;
}

void SoundEffectsPanel::selectFirst()
{
    const auto& cues = campaign().soundEffects;
    selection() = cues.empty() ? std::nullopt : std::optional(cues.front().id);
}

void SoundEffectsPanel::editSelected()
{
    if (const MapSoundEffect* cue = selectedCue())
        EditSoundEffectSheet::present(this, workspace(), *cue);
}

void SoundEffectsPanel::deleteSelected()
{
    const MapSoundEffect* cue = selectedCue();
    if (!cue)
        return;
    const Identifier id = cue->id;
    const auto remove = [this, id] {
        workspace().edit([&](VexmoorMapDocument& document) { edits::removeSoundEffect(document, id); });
        if (playingID_ == id) {
            player_.stop();
            playingID_.reset();
        }
        selectFirst();
    };
    // A cue that is in use cannot go, and the document says why at once.
    if (!soundEffectAssignmentTargets(campaign(), id).empty())
        return remove();
    ui::askToConfirm(
        this, "Delete Sound Effect?",
        fmt::format("“{}” will be removed from the library. Its file stays in the package.", cue->displayName),
        {"Delete",
         [page = QPointer(this), remove] {
             if (page)
                 ui::perform(page, remove);
         },
         ui::AlertButton::Role::destructive});
}

void SoundEffectsPanel::togglePreview()
{
    const MapSoundEffect* cue = selectedCue();
    if (!cue)
        return;
    if (playingID_ == cue->id) {
        player_.stop();
        playingID_.reset();
        return;
    }
    const auto bytes = document().wad().fileData(cue->asset.rawValue());
    if (!bytes)
        throw MapDocumentError::unknownWADAsset(cue->asset.rawValue());
    playingID_.reset();
    const auto played = player_.play(*bytes, cue->mixLevel.gain(), [this] {
        playingID_.reset();
        ui::settle(this);
    });
    if (!played)
        throw Error(played.error().reason);
    playingID_ = cue->id;
}

void SoundEffectsPanel::showAssignments()
{
    if (const MapSoundEffect* cue = selectedCue()) {
        player_.stop();
        actions::showAssignments(workspace(), *cue);
    }
}

}  // namespace vxm
