#pragma once

#include "VXMMapCore/model/VXMMap.h"

namespace vxm {

/// Runs `edit` on a copy of each level and stores those that differ, so that the others stay shared.
template <class Edit>
void editEachLevel(VXMMap& map, Edit edit)
{
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        MapLevel level = map.levels[index];
        edit(level);
        if (level != map.levels[index])
            map.levels.edit(index) = std::move(level);
    }
}

}  // namespace vxm
