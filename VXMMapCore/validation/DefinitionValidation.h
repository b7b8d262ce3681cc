#pragma once

#include "VXMMapCore/package/MapImageSource.h"
#include "VXMMapCore/validation/DefinitionIndex.h"

#include <unordered_map>

namespace vxm {

// The checks of a campaign's definition lists. Each throws `MapError` for the first problem and returns what it
// accepted. A dimension table must hold the image of every definition that is checked.

/// Points into the campaign's persona list.
using PersonaTable = std::unordered_map<Identifier, const MapMobPersona*>;

IdentifierSet validateSoundEffects(const VXMMap& map);
void validateSoundEffectReferences(const VXMMap& map, const IdentifierSet& soundEffectIDs);

IdentifierSet validateTiles(const VXMMap& map, const MapImageDimensionTable& imageDimensions);
IdentifierSet validatePowerups(const VXMMap& map, const MapImageDimensionTable& imageDimensions);

PersonaTable validatePersonas(const VXMMap& map);
IdentifierSet validateMobs(const VXMMap& map, const MapImageDimensionTable& imageDimensions,
                           const PersonaTable& personas);

}  // namespace vxm
