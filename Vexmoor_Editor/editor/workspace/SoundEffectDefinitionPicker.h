#pragma once

#include "Platform/base/Identifier.h"
#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

#include <optional>
#include <string>

namespace vxm {

class Workspace;

/// The red mark of a slot that the game needs filled, shown while `isEmpty` holds.
ui::View requiredMark(ui::Condition isEmpty);

/// None, then each of the campaign's sound effects in its order. Made once for each revision of the sound effects and
/// shared by every picker, which matters for campaigns with thousands of them.
const ui::SharedChoices<std::optional<Identifier>>& soundEffectChoices(const VXMMap& map);

/// Chooses one of the campaign's sound effects, or none.
ui::View soundEffectPicker(ui::Binding<std::optional<Identifier>> selectedID, const Workspace& workspace);

/// A form row that chooses one of the campaign's sound effects, or none.
struct SoundEffectDefinitionPicker {
    std::string title;
    /// Its setter may refuse a choice by throwing.
    ui::Binding<std::optional<Identifier>> selectedID;
    /// Marks the row while nothing is chosen; nothing is enforced.
    bool required = false;

    ui::FormRow addTo(ui::Form& form, const Workspace& workspace) const;
};

}  // namespace vxm
