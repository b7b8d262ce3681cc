#pragma once

#include "Platform/audio/PreviewPlayer.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The sound library: the campaign's sound effects, each a file and the level it plays at, to add, edit, preview and
/// delete, and to find where they are used.
class SoundEffectsPanel : public Page {
public:
    explicit SoundEffectsPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    void settle() override;

    std::vector<ui::View> headerButtons();
    ui::RowSection section();
    ui::Row row(const MapSoundEffect& cue) const;

    std::optional<Identifier>& selection() const { return workspace().audio.selectedSoundEffectID; }
    const MapSoundEffect* selectedCue() const;
    void selectFirst();
    void editSelected();
    void deleteSelected();
    void togglePreview();
    void showAssignments();

    ui::RowList* list_;
    PreviewPlayer player_;
    /// The cue that is playing.
    std::optional<Identifier> playingID_;
    std::optional<std::vector<Identifier>> knownIDs_;
    std::optional<Identifier> knownSelection_;
};

}  // namespace vxm
