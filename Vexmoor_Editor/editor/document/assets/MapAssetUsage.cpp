#include "Vexmoor_Editor/editor/document/assets/MapAssetUsage.h"

namespace vxm {

std::string_view systemImage(MapAssetUsageKind kind)
{
    constexpr std::array images{"square.fill", "square.grid.3x3",    "square.grid.3x3.fill",
                                "ant",         "mappin.and.ellipse", "bolt.horizontal.circle",
                                "bolt.circle", "bolt.circle.fill"};
    return images[static_cast<std::size_t>(kind)];
}

}  // namespace vxm
