#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/JsonError.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/model/VXMMap.h"

#include <string>
#include <string_view>

namespace vxm {

/// Reads the text of a manifest strictly, stopping at the first failure. Only form is checked, not values.
///
/// Throws `MapError` when a field can be named, and `JsonError` for a manifest that is simply malformed.
VXMMap decodeManifest(std::string_view json);
VXMMap decodeManifest(const Bytes& json);

/// The text of a manifest; equal campaigns give the same bytes.
///
/// Throws `MapError` for a tile that breaks its kind's rules, and `JsonError` for a number that is not finite.
std::string encodeManifest(const VXMMap& map);

/// Throws what `encodeManifest` would throw, at the cost of the definitions alone: no cell is visited.
void checkEncodable(const VXMMap& map);

}  // namespace vxm
