#pragma once

#include "VXMMapCore/validation/DefinitionIndex.h"

namespace vxm {

/// Checks a level's fields, placements, entities and triggers, and throws `MapError` for the first problem.
/// The index, in the campaign's list, only names the level.
void validateLevel(const MapLevel& level, std::size_t index, const DefinitionIndex& definitions);

}  // namespace vxm
