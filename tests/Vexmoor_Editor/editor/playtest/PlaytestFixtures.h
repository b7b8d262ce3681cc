#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "tests/support/PlaceholderPackages.h"

namespace vxm::test {

/// A playable campaign of `count` copies of the small room, with levels numbered from 1 by their survivors.
inline VXMMap roomCampaign(std::size_t count)
{
    VXMMap map = smallCampaign();
    std::vector<MapLevel> levels(count, map.levels.front());
    for (std::size_t index = 0; index < count; ++index) {
        levels[index].id = Uuid(9, index);
        levels[index].survivorCount = static_cast<Int>(index) + 1;
    }
    map.levels = levels;
    return map;
}

inline VexmoorMapDocument roomDocument(std::size_t count)
{
    return VexmoorMapDocument(playablePackage(roomCampaign(count)));
}

}  // namespace vxm::test
