#pragma once

#include "Platform/base/BlockList.h"
#include "Platform/base/SharedList.h"

#include <algorithm>

namespace vxm {

// These leave the list shared when nothing matches, so that whatever is cached for it stays valid.

template <class Item, class Predicate>
void removeIf(SharedList<Item>& list, Predicate matches)
{
    if (std::ranges::any_of(list, matches))
        std::erase_if(list.edit(), matches);
}

template <class Item, class Predicate, class Change>
void changeIf(SharedList<Item>& list, Predicate matches, Change change)
{
    if (std::ranges::none_of(list, matches))
        return;
    for (Item& item : list.edit()) {
        if (matches(item))
            change(item);
    }
}

template <class Item, class Predicate>
void removeIf(BlockList<Item>& list, Predicate matches)
{
    list.removeIf(matches);
}

template <class Item, class Predicate, class Change>
void changeIf(BlockList<Item>& list, Predicate matches, Change change)
{
    list.changeIf(matches, change);
}

}  // namespace vxm
