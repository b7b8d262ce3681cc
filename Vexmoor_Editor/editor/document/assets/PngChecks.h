#pragma once

#include "Platform/base/Bytes.h"
#include "VXMMapCore/model/MapImageDimensions.h"

namespace vxm {

/// An image with a side this long is never decoded.
bool isTooLargeToDecode(MapImageDimensions dimensions);

/// Whether all the pixels of a PNG can be had. The answer is remembered by blob, and any thread may ask.
bool isDecodablePng(const Bytes& data);

}  // namespace vxm
