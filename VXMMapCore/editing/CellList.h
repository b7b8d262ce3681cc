#pragma once

#include "Platform/base/BlockList.h"
#include "VXMMapCore/model/CellIndex.h"
#include "VXMMapCore/model/MapEntityPlacement.h"
#include "VXMMapCore/model/MapPlacement.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vxm {

/// A working copy of a level's placements or entities that edits by cell in constant time and keeps the list's order.
///
/// It reads the original list in place and records only the changes, so that the result shares every block that no
/// change touches.
template <class Item>
class CellList {
public:
    using List = BlockList<Item>;

    CellList() = default;
    explicit CellList(List original) : original_(std::move(original)) {}

    /// The first matching item on the cell, or null. It is valid until the next `append`.
    template <class Predicate>
    const Item* find(MapCell cell, Predicate matches)
    {
        for (std::size_t position = index().first(cell); position != CellIndex::none;
             position = index().next(position)) {
            if (!removed_.contains(position) && matches(*at(position)))
                return at(position);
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
        appended_.push_back(item);
        isChanged_ = true;
    }

    /// Overwrites an item that `find` gave with another on the same cell.
    void replace(const Item& found, const Item& replacement)
    {
        if (found == replacement)
            return;
        isChanged_ = true;
        const std::size_t position = positionOf(found);
        if (position >= original_.size())
            appended_[position - original_.size()] = replacement;
        else
            replaced_.insert_or_assign(position, replacement);
    }

    template <class Predicate>
    void removeIf(MapCell cell, Predicate matches)
    {
        while (const Item* found = find(cell, matches)) {
            removed_.insert(positionOf(*found));
            isChanged_ = true;
        }
    }

    void removeAll(MapCell cell)
    {
        removeIf(cell, [](const Item&) { return true; });
    }

    /// The edited list; the original itself when nothing changed.
    List result() const
    {
        if (!isChanged_)
            return original_;
        return editedBlocks();
    }

private:
    static MapCell cellOf(const MapPlacement& placement) { return placement.cell(); }
    static MapCell cellOf(const MapEntityPlacement& entity) { return entity.cell; }

    const Item* at(std::size_t position) const
    {
        if (position >= original_.size())
            return &appended_[position - original_.size()];
        const auto replaced = replaced_.find(position);
        return replaced == replaced_.end() ? &original_[position] : &replaced->second;
    }

    /// The position of an item that `find` gave, among the few on its cell.
    std::size_t positionOf(const Item& item)
    {
        std::size_t position = index().first(cellOf(item));
        while (at(position) != &item)
            position = index().next(position);
        return position;
    }

    /// Indexes the list on first use, since many edits never look at it.
    CellIndex& index()
    {
        if (!index_) {
            index_.emplace(original_.size());
            for (const Item& item : original_)
                index_->append(cellOf(item));
        }
        return *index_;
    }

    /// Copies only the blocks that hold a replaced or removed item, and the last ones, which take the new items.
    BlockList<Item> editedBlocks() const
    {
        BlockList<Item> edited = original_;
        for (const auto& [position, item] : replaced_)
            edited.set(position, item);
        std::vector<std::size_t> removed(removed_.begin(), removed_.end());
        std::ranges::sort(removed, std::greater{});
        for (const std::size_t position : removed) {
            if (position < original_.size())
                edited.erase(position);
        }
        if (removed_.empty()) {
            edited.append(appended_);
            return edited;
        }
        std::vector<Item> kept;
        for (std::size_t offset = 0; offset < appended_.size(); ++offset) {
            if (!removed_.contains(original_.size() + offset))
                kept.push_back(appended_[offset]);
        }
        edited.append(kept);
        return edited;
    }

    List original_;
    std::vector<Item> appended_;
    std::unordered_map<std::size_t, Item> replaced_;
    std::unordered_set<std::size_t> removed_;
    std::optional<CellIndex> index_;
    bool isChanged_ = false;
};

}  // namespace vxm
