#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"

#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {

const ui::SharedChoices<std::optional<Identifier>>& soundEffectChoices(const VXMMap& map)
{
    struct Made {
        // Held, so that its identity cannot pass to another list.
        SharedList<MapSoundEffect> definitions;
        ui::SharedChoices<std::optional<Identifier>> choices;
    };
    static std::optional<Made> made;
    if (!made || !made->definitions.isSameObject(map.soundEffects)) {
        std::vector<ui::Choice<std::optional<Identifier>>> choices{{std::nullopt, "-none-"}};
        choices.reserve(map.soundEffects.size() + 1);
        for (const MapSoundEffect& definition : map.soundEffects)
            choices.push_back({definition.id, definition.displayName});
        made = Made{map.soundEffects, ui::SharedChoices(std::move(choices))};
    }
    return made->choices;
}

ui::View soundEffectPicker(ui::Binding<std::optional<Identifier>> selectedID, const Workspace& workspace)
{
    return ui::picker({std::move(selectedID), [&workspace] { return soundEffectChoices(workspace.campaign()); }})
        .accessibleName("Sound Effect");
}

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
    return form.labelled(title, ui::row({mark, soundEffectPicker(selectedID, workspace)}));
}

}  // namespace vxm
