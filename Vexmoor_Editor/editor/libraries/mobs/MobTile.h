#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/widgets/collections/Card.h"

namespace vxm {

/// How the mob behaves with this persona, which may be null, in one line. The speeds are the adjusted ones.
std::string personaSummary(const MapMob& mob, const MapMobPersona* persona);

/// The mob's sprite and name over two lines: where the sprite comes from, and the `personaSummary`.
ui::Card mobCard(const VexmoorMapDocument& document, const MapMob& mob);

}  // namespace vxm
