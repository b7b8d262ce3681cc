#include "Vexmoor_Editor/editor/palette/PlacementPalette.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/JsonReader.h"
#include "Platform/base/JsonWriter.h"
#include "Platform/base/Log.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupTile.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"

#include <algorithm>

namespace vxm {
namespace {

constexpr Log paletteLog("Palette");

const std::array<FixedTool, 4> fixedToolTable{{
    {MapEditingTool::start(), "Start", "location.fill", "Click the map to set the starting tile"},
    {MapEditingTool::exit(), "Exit", "door.left.hand.open",
     "Click the map to set the exit tile; right-click clears it"},
    {MapEditingTool::breachPanel(), "Breach", "hammer.fill",
     "Mark ordinary wall cells that permanently open when shot"},
    {MapEditingTool::flag(), "Flag", "flag.fill", "Click the map to place a flag; right-click erases it"},
}};

/// The word that a search for the kind of a tile finds.
std::string_view searchedKindName(MapTileSource::Kind kind)
{
    switch (kind) {
    case MapTileSource::Kind::staticTile: return "Static Tile";
    case MapTileSource::Kind::autotile: return "Autotile";
    case MapTileSource::Kind::laser: return "Laser";
    case MapTileSource::Kind::keyWall: return "Key Wall Key";
    case MapTileSource::Kind::touchWall: return "Touch Wall";
    }
    fatal("Unknown kind of tile");
}

std::array<std::string, 4> searchedTexts(const MapTile& tile)
{
    return {tile.displayName, tile.id.str(), tile.imagePath.leafName(),
            std::string(searchedKindName(tile.source.kind))};
}

std::array<std::string, 4> searchedTexts(const MapMob& mob)
{
    return {mob.displayName, mob.id.str(), mob.imagePath.leafName(), {}};
}

std::array<std::string, 4> searchedTexts(const MapPowerup& powerup)
{
    return {powerup.displayName, powerup.id.str(), powerup.imagePath.leafName(), powerupEffectText(powerup)};
}

template <class Definition>
std::array<std::string, 4> foldedTexts(const Definition& definition)
{
    std::array<std::string, 4> texts = searchedTexts(definition);
    for (std::string& each : texts)
        each = text::folded(each);
    return texts;
}

/// Folds the texts of a list again only when it is another list.
template <class Definition>
const std::vector<std::array<std::string, 4>>& foldedList(const SharedList<Definition>& list, auto& cache)
{
    if (cache.identity != list.identity() || cache.texts.size() != list.size()) {
        cache.identity = list.identity();
        cache.texts.clear();
        cache.texts.reserve(list.size());
        for (const Definition& definition : list)
            cache.texts.push_back(foldedTexts(definition));
    }
    return cache.texts;
}

template <class Definition>
std::vector<const Definition*> favoritesOf(const std::vector<const Definition*>& from, const std::set<std::string>& ids)
{
    std::vector<const Definition*> kept;
    for (const Definition* definition : from) {
        if (ids.contains(definition->id.str()))
            kept.push_back(definition);
    }
    return kept;
}

}  // namespace

std::string_view title(PlacementScope scope)
{
    switch (scope) {
    case PlacementScope::all: return "All";
    case PlacementScope::tiles: return "Tiles";
    case PlacementScope::mobs: return "Mobs";
    case PlacementScope::objects: return "Objects";
    }
    fatal("Unknown placement scope");
}

std::span<const FixedTool> fixedTools()
{
    return fixedToolTable;
}

std::set<std::string> decodeFavoriteIDs(std::string_view stored, std::string_view label)
{
    if (stored.empty())
        return {};
    try {
        const JsonReader reader(stored);
        std::set<std::string> ids;
        for (const JsonValue element : reader.root().array())
            ids.emplace(element.string());
        return ids;
    } catch (const JsonError& error) {
        // Another program may have written the preference; losing the favourites is better than refusing to start.
        paletteLog.error("Failed to decode {} from editor preferences: {}", label, error.what());
        return {};
    }
}

std::string encodeFavoriteIDs(const std::set<std::string>& ids, std::string_view)
{
    // A set of strings orders by bytes, which for UTF-8 is the order of the scalars.
    JsonWriter writer(JsonWriter::Layout::compact);
    writer.array(ids, [&](const std::string& id) { writer.string(id); });
    // The writer spells ill-formed bytes as U+FFFD, so the text is always valid UTF-8.
    return writer.take();
}

PlacementPalette::PlacementPalette(Workspace& workspace)
    : favoriteTileIDsStorage(workspace.services().preferences.text("PlacementPanel.favoriteTileIDs")),
      favoriteMobIDsStorage(workspace.services().preferences.text("PlacementPanel.favoriteMobIDs")),
      favoritePowerupIDsStorage(workspace.services().preferences.text("PlacementPanel.favoritePowerupIDs")),
      keyWallsExpanded(workspace.services().preferences.flag("PlacementPanel.keyWallsExpanded", true)),
      tilesExpanded(workspace.services().preferences.flag("PlacementPanel.tilesExpanded", true)),
      mobsExpanded(workspace.services().preferences.flag("PlacementPanel.mobsExpanded", true)),
      powerupsExpanded(workspace.services().preferences.flag("PlacementPanel.powerupsExpanded", true)),
      workspace_(workspace)
{
}

void PlacementPalette::select(const MapEditingTool& tool)
{
    workspace_.canvas.editingTool = tool;
}

const PlacementPalette::Filtered& PlacementPalette::filtered() const
{
    const VXMMap& campaign = workspace_.campaign();
    Filtered& cache = filtered_;
    if (cache.isValid && cache.searchText == searchText && cache.tileList.isSameObject(campaign.tiles) &&
        cache.mobList.isSameObject(campaign.mobs) && cache.powerupList.isSameObject(campaign.powerups))
        return cache;

    cache = {campaign.tiles, campaign.mobs, campaign.powerups, searchText, true};
    const std::string query = text::folded(searchText);
    const auto& tileTexts = foldedList(cache.tileList, tileTexts_);
    for (std::size_t index = 0; index < cache.tileList.size(); ++index) {
        const MapTile& tile = cache.tileList[index];
        const bool isKeyWall = tile.source.kind == MapTileSource::Kind::keyWall;
        cache.allKeyWallCount += isKeyWall ? 1 : 0;
        if (!matches(tileTexts[index], query))
            continue;
        cache.tiles.push_back(&tile);
        (isKeyWall ? cache.keyWalls : cache.otherTiles).push_back(&tile);
    }
    const auto& mobTexts = foldedList(cache.mobList, mobTexts_);
    for (std::size_t index = 0; index < cache.mobList.size(); ++index) {
        if (matches(mobTexts[index], query))
            cache.mobs.push_back(&cache.mobList[index]);
    }
    const auto& powerupTexts = foldedList(cache.powerupList, powerupTexts_);
    for (std::size_t index = 0; index < cache.powerupList.size(); ++index) {
        if (matches(powerupTexts[index], query))
            cache.powerups.push_back(&cache.powerupList[index]);
    }
    return cache;
}

bool PlacementPalette::matches(const std::array<std::string, 4>& folded, const std::string& foldedQuery) const
{
    return searchText.empty() || std::ranges::any_of(folded, [&](const std::string& each) {
               return text::containsFolded(each, foldedQuery);
           });
}

bool PlacementPalette::tileMatchesSearch(const MapTile& tile) const
{
    return matches(foldedTexts(tile), text::folded(searchText));
}

bool PlacementPalette::mobMatchesSearch(const MapMob& mob) const
{
    return matches(foldedTexts(mob), text::folded(searchText));
}

bool PlacementPalette::powerupMatchesSearch(const MapPowerup& powerup) const
{
    return matches(foldedTexts(powerup), text::folded(searchText));
}

bool PlacementPalette::fixedToolsMatchSearch() const
{
    return std::ranges::any_of(fixedToolTable, [&](const FixedTool& row) {
        return text::containsIgnoringCase(row.name, searchText) || text::containsIgnoringCase(row.help, searchText);
    });
}

bool PlacementPalette::hasNoSearchResults() const
{
    if (searchText.empty())
        return false;
    switch (scope) {
    case PlacementScope::all:
        return filteredTiles().empty() && filteredMobs().empty() && filteredPowerups().empty() &&
               !fixedToolsMatchSearch();
    case PlacementScope::tiles: return filteredTiles().empty();
    case PlacementScope::mobs: return filteredMobs().empty();
    case PlacementScope::objects: return filteredPowerups().empty() && !fixedToolsMatchSearch();
    }
    fatal("Unknown placement scope");
}

PlacementPalette::Tiles PlacementPalette::favoriteTiles(const Tiles& from) const
{
    return showsTiles() ? favoritesOf(from, favorites(favoriteTileIDsStorage, tileLabel)) : Tiles();
}

PlacementPalette::Mobs PlacementPalette::favoriteMobs() const
{
    return showsMobs() ? favoritesOf(filteredMobs(), favorites(favoriteMobIDsStorage, mobLabel)) : Mobs();
}

PlacementPalette::Powerups PlacementPalette::favoritePowerups() const
{
    return showsPowerups() ? favoritesOf(filteredPowerups(), favorites(favoritePowerupIDsStorage, powerupLabel))
                           : Powerups();
}

bool PlacementPalette::hasFavorites() const
{
    return !favoriteTiles(filteredKeyWallTiles()).empty() || !favoriteTiles(filteredNonKeyWallTiles()).empty() ||
           !favoriteMobs().empty() || !favoritePowerups().empty();
}

std::string PlacementPalette::countText(std::size_t shown, std::size_t total) const
{
    if (!searchText.empty())
        return fmt::format("{} of {}", shown, total);
    return ui::integerText(static_cast<std::int64_t>(total));
}

const std::set<std::string>& PlacementPalette::favorites(const ui::Binding<std::string>& storage,
                                                         std::string_view label) const
{
    const std::string stored = storage.get();
    auto [entry, isNew] = stores_.try_emplace(label);
    DecodedStore& store = entry->second;
    if (isNew || store.text != stored)
        store = {stored, decodeFavoriteIDs(stored, label)};
    return store.ids;
}

bool PlacementPalette::isFavorite(const ui::Binding<std::string>& storage, std::string_view label, Identifier id) const
{
    return favorites(storage, label).contains(id.str());
}

void PlacementPalette::toggle(const ui::Binding<std::string>& storage, std::string_view label, Identifier id)
{
    std::set<std::string> ids = favorites(storage, label);
    if (!ids.erase(id.str()))
        ids.insert(id.str());
    storage.set(encodeFavoriteIDs(ids, label));
}

}  // namespace vxm
