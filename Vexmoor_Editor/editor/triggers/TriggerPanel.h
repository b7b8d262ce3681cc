#pragma once

#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The Triggers tab beside the canvas: the level's triggers, and the draft or the selected trigger with its
/// activation area, its enemies or its message, and what keeps it from being played.
///
/// Its own refusals are titled "Trigger Error"; those of gestures on the canvas are the window's "Map Error".
class TriggerPanel : public Page {
public:
    explicit TriggerPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    void settle() override;

    ui::View triggerList();
    ui::View editor();
    ui::View areaPane();
    ui::View enemiesPane();
    ui::View messagePane();
    ui::View issuesView();
    ui::View commands();

    const MapTrigger* selectedTrigger() const;
    /// The draft or the selected trigger of the level shown.
    bool isEditing() const;
    bool isCreating() const { return workspace().triggerWorkspace.draft().has_value(); }
    bool showsMessage() const;
    std::optional<std::pair<TriggerSpawnHandle, TriggerSpawnRow>> selectedEnemy() const;
    /// Runs an operation of the trigger workspace on the document as one undo step.
    void transact(const std::function<void(VexmoorMapDocument&)>& operation);
    void confirmDeletion();

    std::string messageText() const;
    void setMessageText(const std::string& text);
    bool hasMessageEdit() const;
    void saveMessage();

    /// The message typed for a trigger in the map, which reaches it only on Save.
    std::optional<std::string> messageEdit_;
    std::optional<Uuid> messageEditTriggerID_;
};

}  // namespace vxm
