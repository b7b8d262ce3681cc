#pragma once

#include <algorithm>
#include <utility>

namespace vxm {

/// Joins lambdas into one visitor for `std::visit`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// Runs an action when its scope ends, however it ends.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action_(); }

private:
    Action action_;
};

template <class Range, class Value>
constexpr bool contains(const Range& range, const Value& value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The first element that satisfies `predicate`, or null.
template <class Range, class Predicate>
constexpr auto* findFirst(Range& range, Predicate predicate)
{
    const auto found = std::find_if(std::begin(range), std::end(range), predicate);
    return found == std::end(range) ? nullptr : &*found;
}

/// The value that `map` holds for `key`, or null.
template <class Map, class Key>
auto* lookup(Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace vxm
