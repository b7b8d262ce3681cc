#pragma once

#include "VXMMapCore/package/MapImageSource.h"
#include "VXMMapCore/validation/LevelNumbering.h"

namespace vxm {

/// Checks that every reference resolves and that every number, image size and cell is in range, and returns the
/// referenced images. Throws `MapError` for the first problem, in a fixed order. Any thread may call.
///
/// A level that passed is not examined again while it and the campaign's definitions are the same objects.
ResolvedMapImages validateForGameplay(const VXMMap& map, const MapImageSource& images, LevelNumbering numbering = {});

}  // namespace vxm
