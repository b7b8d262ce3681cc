#include "VXMMapCore/model/CellIndex.h"

#include <bit>
#include <utility>

namespace vxm {

// The slots are an open-addressed table whose size is a power of two, at most half full.
CellIndex::CellIndex(std::size_t expectedCount) : slots_(std::bit_ceil(2 * expectedCount + 2))
{
    next_.reserve(expectedCount);
}

void CellIndex::append(MapCell cell)
{
    const std::size_t position = next_.size();
    if (2 * position >= slots_.size() - 1)
        grow();
    next_.push_back(none);

    Slot& slot = slots_[slotIndex(cell)];
    if (slot.first == none) {
        slot = {cell, position, position};
    } else {
        next_[slot.last] = position;
        slot.last = position;
    }
}

std::size_t CellIndex::slotIndex(MapCell cell) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = std::hash<MapCell>{}(cell)&mask;
    while (slots_[index].first != none && slots_[index].cell != cell)
        index = (index + 1) & mask;
    return index;
}

void CellIndex::grow()
{
    const std::vector<Slot> previous = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
    for (const Slot& slot : previous) {
        if (slot.first != none)
            slots_[slotIndex(slot.cell)] = slot;
    }
}

}  // namespace vxm
