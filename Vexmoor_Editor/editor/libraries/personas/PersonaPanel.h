#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The page that lists the campaign's personas, to add, duplicate, edit and remove them.
class PersonaPanel : public Page {
public:
    explicit PersonaPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    void settle() override;

    std::vector<ui::View> headerButtons();
    ui::RowSection section();
    ui::Row row(const MapMobPersona& persona) const;

    std::optional<Identifier>& selection() const { return workspace().selectedPersonaID; }
    void selectFirst();
    void duplicateSelected();
    void editSelected();
    void removeSelected();

    ui::RowList* list_;
    /// The list and the selection as they were last settled; there is no list before the first time.
    std::optional<std::vector<Identifier>> knownIDs_;
    std::optional<Identifier> knownSelection_;
};

}  // namespace vxm
