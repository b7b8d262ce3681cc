#pragma once

#include "Platform/base/SharedList.h"
#include "VXMMapCore/model/CellIndex.h"
#include "VXMMapCore/model/MapEntityPlacement.h"
#include "VXMMapCore/model/MapPlacement.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vxm {

/// A working copy of a level's placements or entities that edits by cell in constant time and keeps the list's order.
template <class Item>
class CellList {
public:
    CellList() = default;
    explicit CellList(SharedList<Item> original) : original_(std::move(original)) {}

    /// The first matching item on the cell, or null. It is valid until the next `append`.
    template <class Predicate>
    const Item* find(MapCell cell, Predicate matches)
    {
        for (std::size_t position = index().first(cell); position != CellIndex::none;
             position = index().next(position)) {
            if (!isRemoved_[position] && matches(items_[position]))
                return &items_[position];
        }
        return nullptr;
    }

    const Item* first(MapCell cell)
    {
        return find(cell, [](const Item&) { return true; });
    }

    void append(const Item& item)
    {
        index().append(cellOf(item));
        items_.push_back(item);
        isRemoved_.push_back(false);
        isChanged_ = true;
    }

    /// Overwrites an item that `find` gave with another on the same cell.
    void replace(const Item& found, const Item& replacement)
    {
        isChanged_ = isChanged_ || found != replacement;
        items_[positionOf(found)] = replacement;
    }

    template <class Predicate>
    void removeIf(MapCell cell, Predicate matches)
    {
        while (const Item* found = find(cell, matches)) {
            isRemoved_[positionOf(*found)] = true;
            isChanged_ = true;
        }
    }

    void removeAll(MapCell cell)
    {
        removeIf(cell, [](const Item&) { return true; });
    }

    /// The edited list, without spare capacity since undo steps keep it; the original itself when nothing changed.
    SharedList<Item> result() const
    {
        if (!isChanged_)
            return original_;
        std::vector<Item> kept;
        kept.reserve(static_cast<std::size_t>(std::ranges::count(isRemoved_, false)));
        for (std::size_t position = 0; position < items_.size(); ++position) {
            if (!isRemoved_[position])
                kept.push_back(items_[position]);
        }
        return kept;
    }

private:
    static MapCell cellOf(const MapPlacement& placement) { return placement.cell(); }
    static MapCell cellOf(const MapEntityPlacement& entity) { return entity.cell; }

    std::size_t positionOf(const Item& item) const { return static_cast<std::size_t>(&item - items_.data()); }

    /// Copies and indexes the list on first use, since many edits never look at it.
    CellIndex& index()
    {
        if (!index_) {
            items_ = *original_;
            isRemoved_.assign(items_.size(), false);
            index_.emplace(items_.size());
            for (const Item& item : items_)
                index_->append(cellOf(item));
        }
        return *index_;
    }

    SharedList<Item> original_;
    std::vector<Item> items_;
    std::vector<bool> isRemoved_;
    std::optional<CellIndex> index_;
    bool isChanged_ = false;
};

}  // namespace vxm
