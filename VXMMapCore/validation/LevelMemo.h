#pragma once

#include "Platform/base/IdentityCache.h"
#include "VXMMapCore/model/VXMMap.h"

namespace vxm {

/// Remembers a result for a level while it keeps its place, and it and the definitions it can name are the same
/// objects. Bounded, and safe across threads.
template <class Result>
class LevelMemo {
public:
    /// The remembered result, or else that of `compute()`. Nothing is remembered when that throws.
    template <class Compute>
    Result get(const VXMMap& map, std::size_t levelIndex, Compute&& compute)
    {
        return get(map, levelIndex, std::forward<Compute>(compute), [](const Result&) { return true; });
    }

    /// The same, for a result that depends on more than the level: it is remembered while `stillHolds(result)` too.
    template <class Compute, class StillHolds>
    Result get(const VXMMap& map, std::size_t levelIndex, Compute&& compute, StillHolds&& stillHolds)
    {
        const Shared<MapLevel>& level = map.levels.shared(levelIndex);
        if (auto entry = entries_.find(level); entry && entry->holdsFor(map, levelIndex) && stillHolds(entry->result))
            return std::move(entry->result);

        Result result = compute();
        const std::size_t cost = entryCost + level->placements.size() + level->entities.size();
        entries_.insert(level, {map.tiles, map.mobs, map.powerups, levelIndex, result}, cost);
        return result;
    }

private:
    // An entry keeps its level alive, so costs are counted in placements. The largest playable campaign fits.
    static constexpr std::size_t entryCost = 4096;
    static constexpr std::size_t capacity = 3'000'000;

    struct Entry {
        SharedList<MapTile> tiles;
        SharedList<MapMob> mobs;
        SharedList<MapPowerup> powerups;
        std::size_t levelIndex;
        Result result;

        bool holdsFor(const VXMMap& map, std::size_t index) const
        {
            return levelIndex == index && tiles.isSameObject(map.tiles) && mobs.isSameObject(map.mobs) &&
                   powerups.isSameObject(map.powerups);
        }
    };

    IdentityCache<Shared<MapLevel>, Entry> entries_{capacity};
};

}  // namespace vxm
