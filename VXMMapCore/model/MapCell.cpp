#include "VXMMapCore/model/MapCell.h"

#include "Platform/base/Fatal.h"

namespace vxm {

MapCell MapCell::fromIndex(Int index, Int width)
{
    require(width != 0, "A grid without columns has no cells");
    return {index % width, index / width};
}

Int MapCell::index(Int width) const
{
    const std::optional<Int> rowStart = checkedMultiply(y, width);
    const std::optional<Int> index = rowStart ? checkedAdd(*rowStart, x) : std::nullopt;
    if (!index)
        fatal("A cell's index must be representable");
    return *index;
}

}  // namespace vxm
