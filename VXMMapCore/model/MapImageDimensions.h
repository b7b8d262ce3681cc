#pragma once

#include "Platform/base/Numbers.h"

namespace vxm {

/// The size of a package image in pixels.
struct MapImageDimensions {
    Int width = 0;
    Int height = 0;

    bool operator==(const MapImageDimensions&) const = default;
};

}  // namespace vxm
