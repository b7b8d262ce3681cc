#pragma once

#include "Platform/base/Bytes.h"
#include "VXMMapCore/model/MapImageDimensions.h"

#include <optional>

/// Measures a PNG image without decoding it.
namespace vxm::PNGProbe {

/// Nothing unless the bytes begin with a PNG header that states two sides above zero. The sides have no upper limit.
std::optional<MapImageDimensions> dimensions(const Bytes& bytes);

}  // namespace vxm::PNGProbe
