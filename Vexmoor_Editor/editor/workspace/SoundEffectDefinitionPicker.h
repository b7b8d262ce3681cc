#pragma once

#include "Platform/base/Identifier.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

#include <optional>
#include <string>

namespace vxm {

class Workspace;

/// The red mark of a slot that the game needs filled, shown while `isEmpty` holds.
ui::View requiredMark(ui::Condition isEmpty);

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
