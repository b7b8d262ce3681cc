#pragma once

#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/editor/workspace/PageState.h"

namespace vxm {

/// The ways in which a library can be sorted.
enum class LibraryOrder { name, image, atlasPosition, group, documentOrder };

constexpr auto rawValues(TileSortOrder)
{
    return rawValueList("Name", "Image", "Atlas Position", "Document Order");
}

constexpr auto rawValues(MobSortOrder)
{
    return rawValueList("Name", "Image", "Atlas Position", "Archetype", "Document Order");
}

constexpr auto rawValues(PowerupSortOrder)
{
    return rawValueList("Name", "Image", "Atlas Position", "Effect", "Document Order");
}

/// The order that only one library has, by archetype or by effect, is the order by group.
template <RawRepresentable SortOrder>
constexpr LibraryOrder libraryOrder(SortOrder order)
{
    switch (order) {
    case SortOrder::name: return LibraryOrder::name;
    case SortOrder::image: return LibraryOrder::image;
    case SortOrder::atlasPosition: return LibraryOrder::atlasPosition;
    case SortOrder::documentOrder: return LibraryOrder::documentOrder;
    default: return LibraryOrder::group;
    }
}

}  // namespace vxm
