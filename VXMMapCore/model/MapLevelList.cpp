#include "VXMMapCore/model/MapLevelList.h"

namespace vxm {

MapLevelList::MapLevelList(std::vector<MapLevel> levels)
{
    levels_.edit().reserve(levels.size());
    for (MapLevel& level : levels)
        append(std::move(level));
}

void MapLevelList::append(MapLevel level)
{
    levels_.edit().emplace_back(std::move(level));
}

}  // namespace vxm
