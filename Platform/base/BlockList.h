#pragma once

#include "Platform/base/Fatal.h"
#include "Platform/base/Shared.h"
#include "Platform/base/SharedList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace vxm {

/// A long list that reads like a constant sequence and copies in constant time, kept as immutable shared blocks of
/// consecutive elements, so that an edit copies only the blocks it touches and the small index of blocks.
///
/// No block is empty, and no two neighbouring blocks would fit in one together, so that the index stays short
/// however the list was edited. Equality skips the blocks that two lists share.
///
/// Iterators, `blocks()` and the references that `operator[]`, `front()` and `back()` give point into the index and
/// the blocks that this list holds: they stay valid while the list is copied or read, and become invalid when it is
/// changed (through any of its edits or an `Editing`), assigned to or destroyed, since a change copies, moves or
/// frees the blocks it touches and may copy the index.
template <class Element>
class BlockList {
public:
    /// 64 placements are 2 KB: a few blocks and the index are what one edit copies.
    static constexpr std::size_t blockCapacity = 64;

    using value_type = Element;
    using Block = std::vector<Element>;

    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Element;
        using difference_type = std::ptrdiff_t;
        using pointer = const Element*;
        using reference = const Element&;

        const_iterator() = default;

        const Element& operator*() const { return *element_; }
        const Element* operator->() const { return element_; }

        const_iterator& operator++()
        {
            if (++element_ == blockEnd_)
                enter(block_ + 1, false);
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator previous = *this;
            ++*this;
            return previous;
        }
        const_iterator& operator--()
        {
            if (block_ == blocksEnd_ || element_ == (*block_)->data())
                enter(block_ - 1, true);
            else
                --element_;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator previous = *this;
            --*this;
            return previous;
        }

        /// The end holds no element, and every other position its own.
        bool operator==(const const_iterator& other) const { return element_ == other.element_; }

    private:
        friend class BlockList;
        const_iterator(const Shared<Block>* block, const Shared<Block>* blocksEnd) : blocksEnd_(blocksEnd)
        {
            enter(block, false);
        }

        /// Moves to the first or the last element of a block, or to the end.
        void enter(const Shared<Block>* block, bool atLast)
        {
            block_ = block;
            if (block_ == blocksEnd_) {
                element_ = blockEnd_ = nullptr;
                return;
            }
            const Block& elements = **block_;
            blockEnd_ = elements.data() + elements.size();
            element_ = atLast ? blockEnd_ - 1 : elements.data();
        }

        const Shared<Block>* block_ = nullptr;
        const Shared<Block>* blocksEnd_ = nullptr;
        const Element* element_ = nullptr;
        const Element* blockEnd_ = nullptr;
    };
    using iterator = const_iterator;

    /// Changes the list's elements in place, block by block; it must not outlive the list.
    ///
    /// A reference from `operator[]` or `back()` lies in a block that this list then holds alone. It is valid until
    /// the list is next changed, assigned to or destroyed, and must not be written through once the list has been
    /// copied: the copy shares that block, and would change with it.
    class Editing {
    public:
        void push_back(Element element) { list_.push_back(std::move(element)); }
        void pop_back() { list_.erase(list_.size() - 1); }
        void clear() { list_ = {}; }
        Element& operator[](std::size_t position) { return list_.editElement(position); }
        Element& back() { return list_.editElement(list_.size() - 1); }

    private:
        friend class BlockList;
        explicit Editing(BlockList& list) : list_(list) {}
        BlockList& list_;
    };

    BlockList() = default;
    BlockList(const std::vector<Element>& elements) { assign(elements.begin(), elements.end()); }
    BlockList(const SharedList<Element>& elements) { assign(elements.begin(), elements.end()); }
    BlockList(std::initializer_list<Element> elements) { assign(elements.begin(), elements.end()); }

    /// The list itself, for code that reads a `SharedList` through its vector.
    const BlockList& operator*() const { return *this; }

    const_iterator begin() const { return {blocksBegin(), blocksEnd()}; }
    const_iterator end() const { return {blocksEnd(), blocksEnd()}; }
    std::size_t size() const { return index_->ends.empty() ? 0 : index_->ends.back(); }
    bool empty() const { return index_->ends.empty(); }
    const Element& front() const { return index_->blocks.front()->front(); }
    const Element& back() const { return index_->blocks.back()->back(); }

    /// In logarithmic time of the number of blocks.
    const Element& operator[](std::size_t position) const
    {
        const auto [block, offset] = locate(position);
        return (*index_->blocks[block])[offset];
    }

    /// The blocks in order, for loops that want contiguous elements.
    const std::vector<Shared<Block>>& blocks() const { return index_->blocks; }

    Editing edit() { return Editing(*this); }

    void push_back(Element element)
    {
        Index& index = index_.edit();
        if (index.blocks.empty() || index.blocks.back()->size() == blockCapacity) {
            index.blocks.emplace_back();
            index.blocks.back().edit().reserve(blockCapacity);
            index.ends.push_back(size());
        }
        index.blocks.back().edit().push_back(std::move(element));
        ++index.ends.back();
    }

    /// Adds the elements at the end, copying the last block at most.
    template <class Range>
    void append(const Range& elements)
    {
        auto next = std::ranges::begin(elements);
        const auto last = std::ranges::end(elements);
        if (next == last)
            return;
        Index& index = index_.edit();
        while (next != last) {
            if (index.blocks.empty() || index.blocks.back()->size() == blockCapacity) {
                index.blocks.emplace_back();
                index.blocks.back().edit().reserve(blockCapacity);
                index.ends.push_back(index.ends.empty() ? 0 : index.ends.back());
            }
            Block& block = index.blocks.back().edit();
            for (; next != last && block.size() < blockCapacity; ++next) {
                block.push_back(*next);
                ++index.ends.back();
            }
        }
    }

    /// Overwrites one element, copying its block alone.
    void set(std::size_t position, Element element) { editElement(position) = std::move(element); }

    void erase(std::size_t position)
    {
        const auto [block, offset] = locate(position);
        Index& index = index_.edit();
        Block& elements = index.blocks[block].edit();
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(offset));
        for (std::size_t& end : std::span(index.ends).subspan(block))
            --end;
        normalizeAround(block);
    }

    /// Removes the matching elements, copying only the blocks that hold one. Returns whether any matched.
    template <class Predicate>
    bool removeIf(Predicate matches)
    {
        return rebuild([&](const Block& block) { return std::ranges::any_of(block, matches); },
                       [&](Block& block) { std::erase_if(block, matches); });
    }

    /// Changes the matching elements, copying only the blocks that hold one. Returns whether any matched.
    template <class Predicate, class Change>
    bool changeIf(Predicate matches, Change change)
    {
        return rebuild([&](const Block& block) { return std::ranges::any_of(block, matches); },
                       [&](Block& block) {
                           for (Element& element : block) {
                               if (matches(element))
                                   change(element);
                           }
                       });
    }

    // For caches; see `Shared::identity()`.
    bool isSameObject(const BlockList& other) const { return index_.isSameObject(other.index_); }
    const void* identity() const { return index_.identity(); }

    /// Costs the number of blocks plus the elements of the blocks that the lists do not share.
    bool operator==(const BlockList& other) const
    {
        if (isSameObject(other))
            return true;
        if (size() != other.size())
            return false;
        const std::vector<Shared<Block>>& mine = blocks();
        const std::vector<Shared<Block>>& theirs = other.blocks();
        // A block and an offset in each list, which hold the same position.
        std::size_t block = 0, offset = 0, otherBlock = 0, otherOffset = 0;
        while (block < mine.size()) {
            if (offset == 0 && otherOffset == 0 && mine[block].isSameObject(theirs[otherBlock])) {
                ++block;
                ++otherBlock;
                continue;
            }
            if ((*mine[block])[offset] != (*theirs[otherBlock])[otherOffset])
                return false;
            if (++offset == mine[block]->size())
                ++block, offset = 0;
            if (++otherOffset == theirs[otherBlock]->size())
                ++otherBlock, otherOffset = 0;
        }
        return true;
    }

private:
    struct Index {
        std::vector<Shared<Block>> blocks;
        /// The position after each block's last element.
        std::vector<std::size_t> ends;
    };

    template <class Iterator, class Sentinel>
    void assign(Iterator first, Sentinel last)
    {
        std::vector<Shared<Block>> blocks;
        std::vector<std::size_t> ends;
        Block block;
        std::size_t count = 0;
        for (; first != last; ++first) {
            block.push_back(*first);
            ++count;
            if (block.size() == blockCapacity) {
                blocks.emplace_back(std::exchange(block, {}));
                ends.push_back(count);
            }
        }
        if (!block.empty()) {
            blocks.emplace_back(std::move(block));
            ends.push_back(count);
        }
        index_ = Index{std::move(blocks), std::move(ends)};
    }

    const Shared<Block>* blocksBegin() const { return index_->blocks.data(); }
    const Shared<Block>* blocksEnd() const { return index_->blocks.data() + index_->blocks.size(); }

    std::pair<std::size_t, std::size_t> locate(std::size_t position) const
    {
        const std::vector<std::size_t>& ends = index_->ends;
        require(position < size(), "A block list position is out of range");
        const std::size_t block = static_cast<std::size_t>(std::ranges::upper_bound(ends, position) - ends.begin());
        return {block, position - (block == 0 ? 0 : ends[block - 1])};
    }

    Element& editElement(std::size_t position)
    {
        const auto [block, offset] = locate(position);
        return index_.edit().blocks[block].edit()[offset];
    }

    /// Drops an emptied block, or joins it to a neighbour it now fits in with.
    void normalizeAround(std::size_t block)
    {
        Index& index = index_.edit();
        std::vector<Shared<Block>>& blocks = index.blocks;
        std::vector<std::size_t>& ends = index.ends;
        const auto removeBlock = [&](std::size_t removed) {
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(removed));
            ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(removed));
        };
        if (blocks[block]->empty()) {
            removeBlock(block);
            return;
        }
        const auto fits = [&](std::size_t left) {
            return blocks[left]->size() + blocks[left + 1]->size() <= blockCapacity;
        };
        const std::size_t left = block > 0 && fits(block - 1)               ? block - 1
                                 : block + 1 < blocks.size() && fits(block) ? block
                                                                            : blocks.size();
        if (left == blocks.size())
            return;
        Block& joined = blocks[left].edit();
        joined.insert(joined.end(), blocks[left + 1]->begin(), blocks[left + 1]->end());
        ends[left] = ends[left + 1];
        removeBlock(left + 1);
    }

    /// Rewrites the blocks that `touches`, shares the others, and joins a rewritten block to its neighbours when
    /// they fit in one.
    template <class Touches, class Rewrite>
    bool rebuild(Touches touches, Rewrite rewrite)
    {
        Index result;
        result.blocks.reserve(blocks().size());
        bool changed = false;
        for (const Shared<Block>& block : blocks()) {
            const bool touched = touches(*block);
            Shared<Block> kept = block;
            if (touched) {
                rewrite(kept.edit());
                changed = true;
            }
            if (kept->empty())
                continue;
            // Two untouched neighbours never fit together, so only rewritten blocks are joined.
            if (!result.blocks.empty() && result.blocks.back()->size() + kept->size() <= blockCapacity) {
                Block& joined = result.blocks.back().edit();
                joined.insert(joined.end(), kept->begin(), kept->end());
            } else {
                result.blocks.push_back(std::move(kept));
            }
        }
        if (!changed)
            return false;
        std::size_t count = 0;
        for (const Shared<Block>& block : result.blocks)
            result.ends.push_back(count += block->size());
        index_ = std::move(result);
        return true;
    }

    Shared<Index> index_;
};

}  // namespace vxm
