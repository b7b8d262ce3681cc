#pragma once

#include "Platform/input/KeyboardState.h"
#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

class QKeyEvent;

namespace vxm {

/// The game's key by what the layout makes of the event, whatever the modifiers.
std::optional<PresentationKey> presentationKey(const QKeyEvent& event);

/// The key by its place on the keyboard, so that the driving keys stay together on every layout.
std::optional<PhysicalKey> physicalKey(const QKeyEvent& event);

}  // namespace vxm
