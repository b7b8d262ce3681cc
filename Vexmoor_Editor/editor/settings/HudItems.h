#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/model/GameplayConfiguration.h"
#include "VXMMapCore/model/VXMMap.h"

#include <array>
#include <string>
#include <vector>

// The three symbols of the gameplay HUD, and the atlases that their sprites are cut from.
namespace vxm {

enum class HudItem { key, flagMissing, flagCollected };

inline constexpr std::array allHudItems{HudItem::key, HudItem::flagMissing, HudItem::flagCollected};

std::string_view title(HudItem item);

GameplayHUDItemConfiguration& hudItem(GameplayHUDConfiguration& hud, HudItem item);
const GameplayHUDItemConfiguration& hudItem(const GameplayHUDConfiguration& hud, HudItem item);

/// The sprite indices that validation accepts: the sixteen cells of a key-wall atlas, or the three flag frames.
GameplayHUDItemConfiguration::SpriteRange spriteRange(HudItem item);

/// Where a sprite lies in its atlas; nothing for an index outside the atlas.
std::optional<MapAtlasOrigin> spriteOrigin(HudItem item, Int spriteIndex);
/// The index of the sprite at that cell. A cell outside the atlas gives an index that validation refuses.
Int spriteIndex(HudItem item, MapAtlasOrigin origin);

/// Each index of the item's atlas, named by what the game also draws from that cell, such as "2 · Pickup".
std::vector<std::string> spriteTitles(HudItem item);

/// The configuration with one item's sprite or opacity changed.
GameplayConfiguration withSpriteIndex(GameplayConfiguration configuration, HudItem item, Int spriteIndex);
GameplayConfiguration withAlpha(GameplayConfiguration configuration, HudItem item, double alpha);

/// The key walls of the campaign, whose atlases all hold the key's HUD sprites.
std::vector<const MapTile*> keyWalls(const VXMMap& map);
/// The key wall whose atlas shows the key's sprites: the chosen one while it exists, else the first.
const MapTile* previewedKeyWall(const VXMMap& map, const std::optional<Identifier>& chosen);

/// The image that an item's sprite is cut from, if the campaign has one.
std::optional<WADImagePath> hudAtlasImage(const VXMMap& map, HudItem item, const std::optional<Identifier>& keyWall);

}  // namespace vxm
