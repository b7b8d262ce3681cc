#include "Vexmoor_Editor/editor/libraries/common/LibraryList.h"

#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/libraries/common/FamilyTraits.h"

#include <numeric>

namespace vxm {
namespace {

using Positions = std::vector<std::size_t>;

Positions documentPositions(std::size_t count)
{
    Positions positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

/// Asks for each entry's key once.
template <class MakeKey>
Positions sortedByKey(const std::vector<LibraryEntry>& entries, MakeKey makeKey)
{
    std::vector<std::invoke_result_t<MakeKey, const LibraryEntry&>> keys;
    keys.reserve(entries.size());
    std::ranges::transform(entries, std::back_inserter(keys), makeKey);
    Positions positions = documentPositions(entries.size());
    std::ranges::stable_sort(positions, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return positions;
}

auto nameKey(const LibraryEntry& entry)
{
    return std::tuple(text::naturalSortKey(entry.displayName), entry.id);
}

auto groupedKey(std::string_view group, const LibraryEntry& entry)
{
    return std::tuple(text::naturalSortKey(group), text::naturalSortKey(entry.displayName),
                      text::naturalSortKey(entry.id.str()));
}

/// The bytes of composed texts order as their scalars do.
auto atlasKey(const LibraryEntry& entry)
{
    return std::tuple(entry.imagePath, entry.kindRank, entry.origin.y, entry.origin.x,
                      text::composed(entry.displayName), entry.id);
}

Positions sortedPositions(const std::vector<LibraryEntry>& entries, LibraryOrder order)
{
    switch (order) {
    case LibraryOrder::name: return sortedByKey(entries, nameKey);
    case LibraryOrder::image:
        return sortedByKey(entries, [](const auto& entry) { return groupedKey(entry.imagePath.leafName(), entry); });
    case LibraryOrder::atlasPosition: return sortedByKey(entries, atlasKey);
    case LibraryOrder::group:
        return sortedByKey(entries, [](const auto& entry) { return groupedKey(entry.group, entry); });
    case LibraryOrder::documentOrder: break;
    }
    return documentPositions(entries.size());
}

/// A placed key does not count as a use of its wall.
std::unordered_set<Identifier> usedIDs(const VXMMap& map, DefinitionFamily family)
{
    std::unordered_set<Identifier> ids;
    for (const MapLevel& level : map.levels) {
        forEachUse(level, family, [&](const DefinitionUse& use) {
            if (use.kind != DefinitionUse::Kind::key)
                ids.insert(use.id);
        });
    }
    return ids;
}

}  // namespace

void LibraryList::update(const VXMMap& map, std::string_view searchText, bool unusedOnly, LibraryOrder order)
{
    adopt(map);
    if (sortedBy_ != order) {
        sorted_ = sortedPositions(entries_, order);
        sortedBy_ = order;
        filteredBy_.reset();
    }

    const Filter filter{text::folded(text::trimmed(searchText)), unusedOnly};
    if (filteredBy_ == filter)
        return;
    if (unusedOnly && !usedIDs_)
        usedIDs_ = usedIDs(campaign_, family_);
    visible_.clear();
    std::ranges::copy_if(sorted_, std::back_inserter(visible_),
                         [&](std::size_t position) { return matches(position, filter); });
    filteredBy_ = filter;
}

bool LibraryList::contains(Identifier id) const
{
    return std::ranges::find(entries_, id, &LibraryEntry::id) != entries_.end();
}

std::optional<std::size_t> LibraryList::visibleIndex(Identifier id) const
{
    const auto found = std::ranges::find(visible_, id, [this](std::size_t position) { return entries_[position].id; });
    return found == visible_.end() ? std::nullopt : std::optional<std::size_t>(found - visible_.begin());
}

void LibraryList::adopt(const VXMMap& map)
{
    const VXMMap old = std::exchange(campaign_, map);
    const auto listIdentity = traits(family_).listIdentity;
    if (listIdentity(old) != listIdentity(map) || !old.personas.isSameObject(map.personas))
        makeEntries();
    if (!old.levels.isSameObject(map.levels)) {
        usedIDs_.reset();
        filteredBy_.reset();
    }
}

void LibraryList::makeEntries()
{
    entries_ = source_(campaign_);
    foldedTexts_.clear();
    for (const LibraryEntry& entry : entries_) {
        std::vector<std::string> texts{text::folded(entry.displayName), text::folded(entry.id.str()),
                                       text::folded(entry.imagePath.leafName())};
        std::ranges::transform(entry.searchTexts, std::back_inserter(texts), text::folded);
        foldedTexts_.push_back(std::move(texts));
    }
    sortedBy_.reset();
}

bool LibraryList::matches(std::size_t position, const Filter& filter) const
{
    if (filter.unusedOnly && usedIDs_->contains(entries_[position].id))
        return false;
    return filter.foldedQuery.empty() || std::ranges::any_of(foldedTexts_[position], [&](const std::string& folded) {
               return text::containsFolded(folded, filter.foldedQuery);
           });
}

}  // namespace vxm
