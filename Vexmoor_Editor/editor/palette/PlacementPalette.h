#pragma once

#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/editor/widgets/core/Binding.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

#include <array>
#include <set>
#include <span>
#include <string_view>

namespace vxm {

/// Which kinds of definition the palette offers.
enum class PlacementScope { all, tiles, mobs, objects };

constexpr auto rawValues(PlacementScope)
{
    return rawValueList("all", "tiles", "mobs", "objects");
}

/// "All", "Tiles", "Mobs" or "Objects".
std::string_view title(PlacementScope scope);

/// One of the four tools that the palette always shows.
struct FixedTool {
    MapEditingTool tool;
    std::string_view name;
    std::string_view systemImage;
    std::string_view help;
};

/// Start, Exit, Breach and Flag, in that order.
std::span<const FixedTool> fixedTools();

/// A set of favourite definition IDs, as it is stored: empty, or a JSON array of strings.
/// A text that does not decode is logged and reads as no favourites; it is left as it is until the next toggle.
std::set<std::string> decodeFavoriteIDs(std::string_view stored, std::string_view label);
/// A compact JSON array of the IDs in ascending order.
std::string encodeFavoriteIDs(const std::set<std::string>& ids, std::string_view label);

/// The rules of the placement palette, without its widgets: what it lists for the search and the scope, the designer's
/// favourites, and the tool that a click chooses. It never edits the document.
///
/// The lists keep the campaign's order. They are worked out again only when the definitions or the search change, and
/// point into the campaign as it was then, until the next call.
class PlacementPalette {
public:
    using Tiles = std::vector<const MapTile*>;
    using Mobs = std::vector<const MapMob*>;
    using Powerups = std::vector<const MapPowerup*>;

    /// The preferences are shared by the palettes of every window.
    explicit PlacementPalette(Workspace& workspace);

    // Lives as long as the palette; both start over with each new palette.
    std::string searchText;
    PlacementScope scope = PlacementScope::all;

    // Stored in the preferences.
    ui::Binding<std::string> favoriteTileIDsStorage;
    ui::Binding<std::string> favoriteMobIDsStorage;
    ui::Binding<std::string> favoritePowerupIDsStorage;
    ui::Binding<bool> keyWallsExpanded;
    ui::Binding<bool> tilesExpanded;
    ui::Binding<bool> mobsExpanded;
    ui::Binding<bool> powerupsExpanded;

    const std::optional<MapEditingTool>& editingTool() const { return workspace_.canvas.editingTool; }
    /// Always writes the tool, also when it is chosen already.
    void select(const MapEditingTool& tool);
    bool isSelected(const MapEditingTool& tool) const { return editingTool() == tool; }

    // What the search keeps.
    const Tiles& filteredTiles() const { return filtered().tiles; }
    const Tiles& filteredKeyWallTiles() const { return filtered().keyWalls; }
    const Tiles& filteredNonKeyWallTiles() const { return filtered().otherTiles; }
    const Mobs& filteredMobs() const { return filtered().mobs; }
    const Powerups& filteredPowerups() const { return filtered().powerups; }
    // The search ignored.
    std::size_t allKeyWallTileCount() const { return filtered().allKeyWallCount; }
    std::size_t allNonKeyWallTileCount() const { return workspace_.campaign().tiles.size() - allKeyWallTileCount(); }
    std::size_t mobCount() const { return workspace_.campaign().mobs.size(); }
    std::size_t powerupCount() const { return workspace_.campaign().powerups.size(); }

    // The favourites among what the search keeps, and only those of the kinds that the scope shows.
    Tiles favoriteTiles(const Tiles& from) const;
    Mobs favoriteMobs() const;
    Powerups favoritePowerups() const;
    bool hasFavorites() const;

    bool tileMatchesSearch(const MapTile& tile) const;
    bool mobMatchesSearch(const MapMob& mob) const;
    bool powerupMatchesSearch(const MapPowerup& powerup) const;
    bool fixedToolsMatchSearch() const;
    bool hasNoSearchResults() const;

    /// "3 of 12" while searching, else the total in the user's locale, such as "1,200".
    std::string countText(std::size_t shown, std::size_t total) const;

    bool isFavoriteTile(Identifier id) const { return isFavorite(favoriteTileIDsStorage, tileLabel, id); }
    bool isFavoriteMob(Identifier id) const { return isFavorite(favoriteMobIDsStorage, mobLabel, id); }
    bool isFavoritePowerup(Identifier id) const { return isFavorite(favoritePowerupIDsStorage, powerupLabel, id); }
    void toggleFavoriteTile(Identifier id) { toggle(favoriteTileIDsStorage, tileLabel, id); }
    void toggleFavoriteMob(Identifier id) { toggle(favoriteMobIDsStorage, mobLabel, id); }
    void toggleFavoritePowerup(Identifier id) { toggle(favoritePowerupIDsStorage, powerupLabel, id); }

    bool showsTiles() const { return scope == PlacementScope::all || scope == PlacementScope::tiles; }
    bool showsMobs() const { return scope == PlacementScope::all || scope == PlacementScope::mobs; }
    bool showsPowerups() const { return scope == PlacementScope::all || scope == PlacementScope::objects; }

    static constexpr std::string_view tileLabel = "favorite tile IDs";
    static constexpr std::string_view mobLabel = "favorite mob IDs";
    static constexpr std::string_view powerupLabel = "favorite powerup IDs";

private:
    /// The texts that the search tries for each definition, folded once for each version of its list.
    struct FoldedTexts {
        const void* identity = nullptr;
        std::vector<std::array<std::string, 4>> texts;
    };

    struct Filtered {
        /// What these were made from; the lists hold the definitions alive.
        SharedList<MapTile> tileList;
        SharedList<MapMob> mobList;
        SharedList<MapPowerup> powerupList;
        std::string searchText;
        bool isValid = false;

        Tiles tiles;
        Tiles keyWalls;
        Tiles otherTiles;
        Mobs mobs;
        Powerups powerups;
        std::size_t allKeyWallCount = 0;
    };

    /// The favourites of one store, decoded again only when its text changes.
    struct DecodedStore {
        std::string text;
        std::set<std::string> ids;
    };

    const Filtered& filtered() const;
    bool matches(const std::array<std::string, 4>& folded, const std::string& foldedQuery) const;
    const std::set<std::string>& favorites(const ui::Binding<std::string>& storage, std::string_view label) const;
    bool isFavorite(const ui::Binding<std::string>& storage, std::string_view label, Identifier id) const;
    void toggle(const ui::Binding<std::string>& storage, std::string_view label, Identifier id);

    Workspace& workspace_;
    mutable Filtered filtered_;
    mutable FoldedTexts tileTexts_;
    mutable FoldedTexts mobTexts_;
    mutable FoldedTexts powerupTexts_;
    mutable std::map<std::string_view, DecodedStore> stores_;
};

}  // namespace vxm
