#include "Vexmoor_Editor/editor/canvas/MapCanvasScene.h"

#include "Platform/base/Log.h"
#include "VXMMapCore/geometry/MapAutotile.h"
#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "VXMMapCore/geometry/MapKeyWallTopology.h"
#include "VXMMapCore/geometry/MapLaserTopology.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace vxm {
namespace {

const Log log("Canvas");

/// Main thread only.
std::uint64_t lastSerial = 0;

/// A key wall that is in no run, or alone in one.
constexpr MapAtlasOrigin singleWallOrigin = MapKeyWallAtlas::verticalMiddleOrigin;
constexpr MapAtlasOrigin laserEmitterOrigin{0, 0};
constexpr MapAtlasOrigin horizontalBeamOrigin{16, 0};
constexpr MapAtlasOrigin verticalBeamOrigin{32, 0};
constexpr MapAtlasOrigin flagOrigin{0, 0};

int entityRank(MapEntityType type)
{
    switch (type) {
    case MapEntityType::flag: return 0;
    case MapEntityType::powerup: return 1;
    case MapEntityType::key: return 2;
    case MapEntityType::mob: break;
    }
    return 3;
}

template <class Definition>
std::unordered_map<Identifier, const Definition*> byID(const std::vector<Definition>& definitions)
{
    std::unordered_map<Identifier, const Definition*> table;
    for (const Definition& definition : definitions)
        table.try_emplace(definition.id, &definition);
    return table;
}

MapKeyWallTopology deriveKeyWalls(const MapLevel& level, std::span<const MapTile> tiles,
                                  std::optional<std::string>& failure)
{
    try {
        return keyWallTopology(level, tiles);
    } catch (const MapKeyWallTopologyError& error) {
        failure = fmt::format("Failed to derive key-wall topology for level '{}': {}", level.id, error.what());
        log.warning("{}", *failure);
        return {};
    }
}

}  // namespace

MapAtlasOrigin tileSpriteOrigin(const MapTileSource& source, Int autotileConnections, const MapKeyWallRun* run,
                                MapCell cell)
{
    switch (source.kind) {
    case MapTileSource::Kind::staticTile: return {source.x, source.y};
    case MapTileSource::Kind::autotile: return MapAutotileConnections{autotileConnections}.atlasOrigin();
    case MapTileSource::Kind::laser: return laserEmitterOrigin;
    case MapTileSource::Kind::keyWall:
    case MapTileSource::Kind::touchWall: break;
    }
    if (!run || run->role(cell) == MapKeyWallCellRole::singleton)
        return singleWallOrigin;
    return MapKeyWallAtlas::spriteOrigin(run->role(cell), run->orientation);
}

MapCanvasScene::MapCanvasScene(const VexmoorMapDocument& document, const MapLevel& level)
    : serial_(++lastSerial), document_(document), level_(level)
{
    if (level.floorImagePath)
        floor_ = document.previewImage(*level.floorImagePath);
    addLasers(document);
    addTiles(document);
    addEntities(document);
}

bool MapCanvasScene::isCurrent(const VexmoorMapDocument& document, const MapLevel& level) const
{
    const VXMMap& campaign = document.campaign();
    const VXMMap& shown = document_.campaign();
    return &document.wad().assetFiles() == &document_.wad().assetFiles() && level == level_ &&
           campaign.tiles == shown.tiles && campaign.mobs == shown.mobs && campaign.powerups == shown.powerups;
}

std::optional<std::size_t> MapCanvasScene::spriteAt(const VexmoorMapDocument& document, const WADImagePath& path,
                                                    MapAtlasOrigin origin)
{
    // Most sprites recur on many cells, and the document is asked once for each.
    const auto found = std::ranges::find_if(
        sprites_, [&](const CanvasSprite& sprite) { return sprite.origin == origin && sprite.path == path; });
    if (found != sprites_.end())
        return static_cast<std::size_t>(found - sprites_.begin());
    auto image = document.atlasCellImage(path, origin.x, origin.y, MapAtlas::spriteSize);
    if (!image)
        return std::nullopt;
    sprites_.push_back({path, origin, std::move(image)});
    return sprites_.size() - 1;
}

void MapCanvasScene::addTiles(const VexmoorMapDocument& document)
{
    const std::vector<MapTile>& definitions = document.campaign().tiles;
    const auto tiles = byID(definitions);
    const MapAutotileResolver autotiles(level_.placements);
    const MapKeyWallTopology keyWalls = deriveKeyWalls(level_, definitions, keyWallFailure_);

    std::vector<const MapPlacement*> sorted;
    sorted.reserve(level_.placements.size());
    for (const MapPlacement& placement : level_.placements)
        sorted.push_back(&placement);
    std::ranges::stable_sort(sorted, std::less{}, [](const MapPlacement* placement) { return placement->cell(); });
    // Sprites of unknown images or cells are looked for once.
    std::map<std::pair<const MapTile*, std::pair<Int, Int>>, std::optional<std::size_t>> known;
    for (const MapPlacement* sortedPlacement : sorted) {
        const MapPlacement& placement = *sortedPlacement;
        const auto tile = tiles.find(placement.tileID);
        if (!level_.contains(placement.cell()) || tile == tiles.end())
            continue;
        const MapTile& definition = *tile->second;
        const Int row = placement.y;
        if (definition.collidable)
            collisions_[row].push_back(placement.x);
        if (placement.isBreachPanel()) {
            breachPanels_[row].push_back(placement.x);
            hasBreachPanels_ = true;
        }
        const MapKeyWallRun* run = definition.source.isKeyOrTouchWall()
                                       ? keyWalls.runContaining({placement.tileID, placement.cell()})
                                       : nullptr;
        const MapAtlasOrigin origin =
            tileSpriteOrigin(definition.source, autotiles.connections(placement).rawValue, run, placement.cell());
        auto [entry, isNew] = known.try_emplace({&definition, {origin.x, origin.y}});
        if (isNew)
            entry->second = spriteAt(document, definition.imagePath, origin);
        if (entry->second)
            tiles_[row].push_back({placement, *entry->second});
    }

    for (const MapKeyWallRun& run : keyWalls.runs()) {
        const auto tile = tiles.find(run.typeID);
        if (run.cellCount() < 2 || tile == tiles.end() || tile->second->source != MapTileSource::keyWall())
            continue;
        const auto sprite = spriteAt(document, tile->second->imagePath, MapKeyWallAtlas::motifOrigin);
        if (!sprite)
            continue;
        const int orientation = run.orientation == MapKeyWallOrientation::vertical ? 0 : 1;
        motifs_.push_back(
            {fmt::format("{}:{}:{}:{}:{}:{}", run.typeID, orientation, run.minX, run.maxX, run.minY, run.maxY),
             run.midpointX(), run.midpointY(), *sprite});
    }
}

void MapCanvasScene::addLasers(const VexmoorMapDocument& document)
{
    const std::vector<MapTile>& definitions = document.campaign().tiles;
    if (definitions.empty())
        return;
    const auto tiles = byID(definitions);
    for (const MapLaserConnection& connection : MapLaserTopology(level_, definitions).connections) {
        const auto tile = tiles.find(connection.first.tileID);
        if (tile == tiles.end())
            continue;
        const bool isHorizontal = connection.orientation == MapLaserConnection::Orientation::horizontal;
        const auto sprite =
            spriteAt(document, tile->second->imagePath, isHorizontal ? horizontalBeamOrigin : verticalBeamOrigin);
        if (!sprite)
            continue;
        for (std::size_t index = 0; const MapCell cell : connection.interiorCells) {
            const auto& [first, second] = std::pair(connection.first.cell, connection.second.cell);
            std::string id = fmt::format("{}:{}:{}:{}:{}:{}", connection.first.tileID, first.x, first.y, second.x,
                                         second.y, index++);
            if (level_.contains(cell))
                lasers_[cell.y].push_back({std::move(id), cell, *sprite});
        }
    }
}

void MapCanvasScene::addEntities(const VexmoorMapDocument& document)
{
    const VXMMap& campaign = document.campaign();
    for (const MapMob& mob : campaign.mobs) {
        if (const auto sprite = spriteAt(document, mob.imagePath, {mob.x, mob.y}))
            mobSprites_.try_emplace(mob.id, *sprite);
    }
    for (const MapPowerup& powerup : campaign.powerups) {
        if (const auto sprite = spriteAt(document, powerup.imagePath, {powerup.x, powerup.y}))
            powerupSprites_.try_emplace(powerup.id, *sprite);
    }
    for (const MapTile& tile : campaign.tiles) {
        if (tile.source != MapTileSource::keyWall())
            continue;
        if (const auto sprite = spriteAt(document, tile.imagePath, MapKeyWallAtlas::keyOrigin))
            keySprites_.try_emplace(tile.id, *sprite);
    }
    std::optional<std::size_t> flagSprite;
    if (std::ranges::any_of(level_.entities, &MapEntityPlacement::isFlag))
        flagSprite = spriteAt(document, info(WADRuntimeAsset::imageFlag).imagePath(), flagOrigin);

    std::vector<MapEntityPlacement> sorted(level_.entities.begin(), level_.entities.end());
    std::ranges::stable_sort(sorted, [](const MapEntityPlacement& a, const MapEntityPlacement& b) {
        const int rankA = entityRank(a.type);
        const int rankB = entityRank(b.type);
        return rankA != rankB ? rankA < rankB : a.cell < b.cell;
    });
    const auto find = [](const auto& table, Identifier id) -> std::optional<std::size_t> {
        const auto found = table.find(id);
        return found != table.end() ? std::optional(found->second) : std::nullopt;
    };
    for (const MapEntityPlacement& entity : sorted) {
        std::optional<std::size_t> sprite;
        switch (entity.type) {
        case MapEntityType::mob: sprite = find(mobSprites_, entity.id); break;
        case MapEntityType::powerup: sprite = find(powerupSprites_, entity.id); break;
        case MapEntityType::key: sprite = find(keySprites_, entity.id); break;
        case MapEntityType::flag: sprite = flagSprite; break;
        }
        // A mob without a sprite still shows where it stands and where it faces.
        if (level_.contains(entity.cell) && (sprite || entity.isMob()))
            entities_[entity.cell.y].push_back({entity, sprite});
    }
}

std::optional<std::size_t> MapCanvasScene::mobSprite(Identifier mobID) const
{
    const auto found = mobSprites_.find(mobID);
    return found != mobSprites_.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace vxm
