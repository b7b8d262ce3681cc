#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"

#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

std::vector<ui::Choice<std::optional<Identifier>>> soundEffectChoices(const VXMMap& map)
{
    std::vector<ui::Choice<std::optional<Identifier>>> choices{{std::nullopt, "-none-"}};
    for (const MapSoundEffect& definition : map.soundEffects)
        choices.push_back({definition.id, definition.displayName});
    return choices;
}

}  // namespace

ui::View requiredMark(ui::Condition isEmpty)
{
    return ui::symbolView("exclamationmark.circle.fill", ui::Tone::error)
        .help("Required")
        .accessibleName("Required")
        .visibleIf(std::move(isEmpty));
}

ui::FormRow SoundEffectDefinitionPicker::addTo(ui::Form& form, const Workspace& workspace) const
{
    const ui::View mark =
        requiredMark([required = required, selectedID = selectedID] { return required && !selectedID.get(); });
    const ui::View picker = ui::picker({selectedID, [&workspace] { return soundEffectChoices(workspace.campaign()); }});
    return form.labelled(title, ui::row({mark, picker.accessibleName("Sound Effect")}));
}

}  // namespace vxm
