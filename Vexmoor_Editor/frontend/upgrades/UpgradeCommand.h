#pragma once

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"

#include <variant>

namespace vxm {

enum class UpgradeButton { add, undo, finish };

/// What the focus, a press or a hover can rest on in the shop: a track's row, or a button.
using UpgradeFocus = std::variant<UpgradeTrack, UpgradeButton>;

/// What activating a row or a button asks of the shop.
struct UpgradeCommand {
    struct Select {
        UpgradeTrack track;
        bool operator==(const Select&) const = default;
    };
    struct Add {
        UpgradeID id;
        bool operator==(const Add&) const = default;
    };
    struct Undo {
        UpgradeID id;
        bool operator==(const Undo&) const = default;
    };
    struct Finish {
        UpgradeSet stagedUpgrades;
        bool operator==(const Finish&) const = default;
    };

    std::variant<Select, Add, Undo, Finish> action;

    /// The element that gives the command.
    UpgradeFocus focus() const
    {
        return std::visit(Overloaded{[](const Select& select) { return UpgradeFocus(select.track); },
                                     [](const Add&) { return UpgradeFocus(UpgradeButton::add); },
                                     [](const Undo&) { return UpgradeFocus(UpgradeButton::undo); },
                                     [](const Finish&) { return UpgradeFocus(UpgradeButton::finish); }},
                          action);
    }

    bool operator==(const UpgradeCommand&) const = default;
};

}  // namespace vxm
