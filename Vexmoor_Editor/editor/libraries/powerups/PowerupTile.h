#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/widgets/collections/Card.h"

namespace vxm {

/// Such as "Energy +25".
std::string powerupEffectText(const MapPowerup& powerup);

/// The powerup's sprite and name over two lines: where the sprite comes from, and the effect.
ui::Card powerupCard(const VexmoorMapDocument& document, const MapPowerup& powerup);

}  // namespace vxm
