#pragma once

#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace vxm {

/// Remembers results for shared values (`Shared`, `Bytes`) by their identity. Bounded, and safe across threads.
template <class Key, class Value>
class IdentityCache {
public:
    /// The least recently used entries go when the costs add up to more than `capacity`.
    explicit IdentityCache(std::size_t capacity) : capacity_(capacity) {}

    std::optional<Value> find(const Key& key)
    {
        const std::scoped_lock lock(mutex_);
        const auto found = index_.find(key.identity());
        if (found == index_.end())
            return std::nullopt;
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->value;
    }

    /// Replaces what was remembered for `key`. The newest entry stays even when it exceeds the capacity alone.
    void insert(const Key& key, Value value, std::size_t cost = 1)
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = index_.find(key.identity()); found != index_.end())
            remove(found->second);
        entries_.push_front({key, std::move(value), cost});
        index_[key.identity()] = entries_.begin();
        cost_ += cost;
        while (cost_ > capacity_ && entries_.size() > 1)
            remove(std::prev(entries_.end()));
    }

    void erase(const Key& key)
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = index_.find(key.identity()); found != index_.end())
            remove(found->second);
    }

    /// The remembered value, or else the result of `compute()`, which runs outside the lock.
    template <class Compute>
    Value get(const Key& key, Compute&& compute, std::size_t cost = 1)
    {
        if (auto remembered = find(key))
            return *std::move(remembered);
        Value value = compute();
        insert(key, value, cost);
        return value;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    using Position = typename std::list<Entry>::iterator;

    void remove(Position entry)
    {
        cost_ -= entry->cost;
        index_.erase(entry->key.identity());
        entries_.erase(entry);
    }

    std::mutex mutex_;
    std::list<Entry> entries_;
    std::unordered_map<const void*, Position> index_;
    std::size_t capacity_;
    std::size_t cost_ = 0;
};

}  // namespace vxm
