#pragma once

#include "Vexmoor_Editor/editor/widgets/controls/Menu.h"
#include "Vexmoor_Editor/editor/widgets/core/View.h"

/// Buttons. Each has its title as its accessible name; one that shows only a symbol has it as its tooltip too,
/// until `help` gives another.
namespace vxm::ui {

enum class ButtonRole { normal, primary, destructive };

View button(LiveText title, Callback action, ButtonRole role = ButtonRole::normal);
View button(const std::string& symbol, LiveText title, Callback action, ButtonRole role = ButtonRole::normal);
/// A low button in the caption font, for headers.
View smallButton(LiveText title, Callback action);
/// The width of a small button with this title without a symbol, to keep room for the widest title a live one shows.
int smallButtonWidth(std::string_view title);
/// A push button that stays pressed while on.
View toggleButton(LiveText title, Binding<bool> isOn);

/// A borderless symbol.
View iconButton(LiveText symbol, LiveText title, Callback action);
/// A borderless symbol that opens a menu.
View menuButton(LiveText symbol, LiveText title, MenuContent content);
/// A borderless symbol with its title beside it. With `menu`, an arrow at its end opens that.
View toolbarButton(LiveText symbol, LiveText title, Callback action, MenuContent menu = {});

/// An outlined symbol over a small title, lit while selected. Without a title it is a 36-point square.
View tileButton(const std::string& symbol, const std::string& title, Condition isSelected, Callback action);

}  // namespace vxm::ui
