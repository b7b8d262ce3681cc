#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/editor/document/DefinitionUse.h"
#include "Vexmoor_Editor/editor/libraries/common/LibraryOrder.h"

#include <unordered_set>

namespace vxm {

/// What searching and sorting know of one definition.
struct LibraryEntry {
    Identifier id;
    std::string displayName;
    WADImagePath imagePath;
    MapAtlasOrigin origin{};
    /// Orders the definitions of one image ahead of their origins.
    int kindRank = 0;
    /// What `LibraryOrder::group` goes by.
    std::string group{};
    /// What a search looks in besides the name, the ID and the image's name; each text by itself.
    std::vector<std::string> searchTexts{};
};

/// One entry for each definition of a family, in the campaign's order. It may also read the personas.
using LibraryEntrySource = std::vector<LibraryEntry> (*)(const VXMMap&);

/// The definitions of one family that a search and a filter leave, in the chosen order.
///
/// Folded texts, the order and the used IDs are kept until what they were made from changes, so that a keystroke costs
/// one pass over the entries.
class LibraryList {
public:
    LibraryList(DefinitionFamily family, LibraryEntrySource source) : family_(family), source_(source) {}

    /// Cheap when nothing differs from the last call. The search text is trimmed.
    void update(const VXMMap& map, std::string_view searchText, bool unusedOnly, LibraryOrder order);

    /// The campaign of the last update.
    const VXMMap& campaign() const { return campaign_; }
    /// All definitions, visible or not.
    const std::vector<LibraryEntry>& entries() const { return entries_; }
    bool contains(Identifier id) const;

    /// Positions in `entries()`, and so in the campaign's list.
    const std::vector<std::size_t>& visible() const { return visible_; }
    /// The definition's place in `visible()`.
    std::optional<std::size_t> visibleIndex(Identifier id) const;

private:
    struct Filter {
        std::string foldedQuery;
        bool unusedOnly = false;

        bool operator==(const Filter&) const = default;
    };

    void adopt(const VXMMap& map);
    void makeEntries();
    bool matches(std::size_t position, const Filter& filter) const;

    DefinitionFamily family_;
    LibraryEntrySource source_;
    VXMMap campaign_;
    std::vector<LibraryEntry> entries_;
    std::vector<std::vector<std::string>> foldedTexts_;
    /// Made when first needed.
    std::optional<std::unordered_set<Identifier>> usedIDs_;

    // Each list is out of date while what it was made for is absent.
    std::vector<std::size_t> sorted_;
    std::optional<LibraryOrder> sortedBy_;
    std::vector<std::size_t> visible_;
    std::optional<Filter> filteredBy_;
};

}  // namespace vxm
