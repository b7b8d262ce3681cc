#pragma once

#include "Platform/base/Shared.h"
#include "Platform/base/SharedList.h"
#include "VXMMapCore/model/MapLevel.h"

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace vxm {

/// A campaign's levels in play order, each shared by itself so that editing one copies no other.
class MapLevelList {
public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = MapLevel;
        using difference_type = std::ptrdiff_t;
        using pointer = const MapLevel*;
        using reference = const MapLevel&;

        Iterator() = default;
        explicit Iterator(const Shared<MapLevel>* slot) : slot_(slot) {}

        reference operator*() const { return **slot_; }
        pointer operator->() const { return &**slot_; }
        reference operator[](difference_type offset) const { return *slot_[offset]; }

        Iterator& operator+=(difference_type offset) { return *this = Iterator(slot_ + offset); }
        Iterator& operator-=(difference_type offset) { return *this += -offset; }
        Iterator& operator++() { return *this += 1; }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator++(int) { return Iterator(slot_++); }
        Iterator operator--(int) { return Iterator(slot_--); }

        friend Iterator operator+(Iterator iterator, difference_type offset) { return iterator += offset; }
        friend Iterator operator+(difference_type offset, Iterator iterator) { return iterator += offset; }
        friend Iterator operator-(Iterator iterator, difference_type offset) { return iterator -= offset; }
        friend difference_type operator-(Iterator first, Iterator second) { return first.slot_ - second.slot_; }
        auto operator<=>(const Iterator&) const = default;

    private:
        const Shared<MapLevel>* slot_ = nullptr;
    };

    using value_type = MapLevel;
    using const_iterator = Iterator;
    using iterator = Iterator;

    MapLevelList() = default;
    MapLevelList(std::vector<MapLevel> levels);
    MapLevelList(std::initializer_list<MapLevel> levels) : MapLevelList(std::vector<MapLevel>(levels)) {}

    Iterator begin() const { return Iterator(levels_.data()); }
    Iterator end() const { return Iterator(levels_.data() + size()); }
    std::size_t size() const { return levels_.size(); }
    bool empty() const { return levels_.empty(); }
    const MapLevel& operator[](std::size_t index) const { return *levels_[index]; }
    const MapLevel& front() const { return *levels_.front(); }
    const MapLevel& back() const { return *levels_.back(); }

    /// The level's own handle, for holding it beyond the list's life and for caches keyed by identity.
    const Shared<MapLevel>& shared(std::size_t index) const { return levels_[index]; }
    bool isSameObject(const MapLevelList& other) const { return levels_.isSameObject(other.levels_); }

    /// Detaches this level alone. Do not keep the reference across a copy of the list.
    MapLevel& edit(std::size_t index) { return levels_.edit()[index].edit(); }
    /// The handles, for inserting, removing and reordering levels.
    std::vector<Shared<MapLevel>>& editOrder() { return levels_.edit(); }
    void append(MapLevel level);

    bool operator==(const MapLevelList&) const = default;

private:
    SharedList<Shared<MapLevel>> levels_;
};

}  // namespace vxm
