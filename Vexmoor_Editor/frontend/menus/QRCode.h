#pragma once

#include "Platform/scene/Texture.h"

#include <string_view>

namespace vxm {

/// Black modules on white with a quiet zone, at the largest whole scale within `pointSize`, and at least 1.
TexturePtr makeQRCode(std::string_view message, int pointSize);

}  // namespace vxm
