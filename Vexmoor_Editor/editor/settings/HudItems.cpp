#include "Vexmoor_Editor/editor/settings/HudItems.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "VXMMapCore/package/WADFlagAtlas.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"

namespace vxm {
namespace {

bool isKey(HudItem item)
{
    return item == HudItem::key;
}

/// What else the game cuts from each cell of a key-wall atlas, row by row.
constexpr std::array<std::string_view, MapKeyWallAtlas::hudSpriteCount> keyWallCellNames{"Vertical Top",
                                                                                         "Motif",
                                                                                         "Pickup",
                                                                                         "",  //
                                                                                         "Vertical Middle",
                                                                                         "",
                                                                                         "",
                                                                                         "",  //
                                                                                         "Vertical Bottom",
                                                                                         "",
                                                                                         "",
                                                                                         "",  //
                                                                                         "Editor",
                                                                                         "Horizontal Left",
                                                                                         "Horizontal Middle",
                                                                                         "Horizontal Right"};

constexpr std::array<std::string_view, WADFlagAtlas::spriteCount> flagCellNames{"World Flag", "Collected", "Missing"};

}  // namespace

std::string_view title(HudItem item)
{
    switch (item) {
    case HudItem::key: return "Key";
    case HudItem::flagMissing: return "Flag Missing";
    case HudItem::flagCollected: return "Flag Collected";
    }
    fatal("Unknown HUD item");
}

GameplayHUDItemConfiguration& hudItem(GameplayHUDConfiguration& hud, HudItem item)
{
    switch (item) {
    case HudItem::key: return hud.key;
    case HudItem::flagMissing: return hud.flagMissing;
    case HudItem::flagCollected: return hud.flagCollected;
    }
    fatal("Unknown HUD item");
}

const GameplayHUDItemConfiguration& hudItem(const GameplayHUDConfiguration& hud, HudItem item)
{
    return hudItem(const_cast<GameplayHUDConfiguration&>(hud), item);
}

GameplayHUDItemConfiguration::SpriteRange spriteRange(HudItem item)
{
    return {0, isKey(item) ? MapKeyWallAtlas::hudSpriteCount : WADFlagAtlas::spriteCount};
}

std::optional<MapAtlasOrigin> spriteOrigin(HudItem item, Int spriteIndex)
{
    const auto range = spriteRange(item);
    if (spriteIndex < range.lowerBound || spriteIndex >= range.upperBound)
        return std::nullopt;
    if (isKey(item))
        return MapKeyWallAtlas::hudSpriteOrigin(spriteIndex);
    return MapAtlasOrigin{WADFlagAtlas::atlasOffsetX(spriteIndex), 0};
}

Int spriteIndex(HudItem item, MapAtlasOrigin origin)
{
    const Int column = origin.x / MapAtlas::spriteSize;
    const Int row = origin.y / MapAtlas::spriteSize;
    if (isKey(item))
        return column < MapKeyWallAtlas::columns ? row * MapKeyWallAtlas::columns + column
                                                 : MapKeyWallAtlas::hudSpriteCount;
    return row == 0 ? column : WADFlagAtlas::spriteCount;
}

std::vector<std::string> spriteTitles(HudItem item)
{
    std::vector<std::string> titles;
    const auto add = [&](Int index, std::string_view name) {
        titles.push_back(name.empty() ? std::to_string(index) : fmt::format("{} · {}", index, name));
    };
    if (isKey(item)) {
        for (Int index = 0; index < MapKeyWallAtlas::hudSpriteCount; ++index)
            add(index, keyWallCellNames[static_cast<std::size_t>(index)]);
    } else {
        for (Int index = 0; index < WADFlagAtlas::spriteCount; ++index)
            add(index, flagCellNames[static_cast<std::size_t>(index)]);
    }
    return titles;
}

GameplayConfiguration withSpriteIndex(GameplayConfiguration configuration, HudItem item, Int spriteIndex)
{
    hudItem(configuration.hud, item).spriteIndex = spriteIndex;
    return configuration;
}

GameplayConfiguration withAlpha(GameplayConfiguration configuration, HudItem item, double alpha)
{
    hudItem(configuration.hud, item).alpha = alpha;
    return configuration;
}

std::vector<const MapTile*> keyWalls(const VXMMap& map)
{
    std::vector<const MapTile*> walls;
    for (const MapTile& tile : map.tiles) {
        if (tile.source.kind == MapTileSource::Kind::keyWall)
            walls.push_back(&tile);
    }
    return walls;
}

const MapTile* previewedKeyWall(const VXMMap& map, const std::optional<Identifier>& chosen)
{
    const std::vector<const MapTile*> walls = keyWalls(map);
    if (const auto* match = findFirst(walls, [&](const MapTile* wall) { return wall->id == chosen; }))
        return *match;
    return walls.empty() ? nullptr : walls.front();
}

std::optional<WADImagePath> hudAtlasImage(const VXMMap& map, HudItem item, const std::optional<Identifier>& keyWall)
{
    if (!isKey(item))
        return info(WADRuntimeAsset::imageFlag).imagePath();
    const MapTile* wall = previewedKeyWall(map, keyWall);
    return wall ? std::optional(wall->imagePath) : std::nullopt;
}

}  // namespace vxm
