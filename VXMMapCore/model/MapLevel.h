#pragma once

#include "Platform/base/BlockList.h"
#include "Platform/base/SharedList.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/MapEntityPlacement.h"
#include "VXMMapCore/model/MapPlacement.h"
#include "VXMMapCore/model/MapTrigger.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <optional>
#include <set>
#include <string>

namespace vxm {

/// One level of a campaign. Until it is validated, its sizes and cells can be any integers.
struct MapLevel {
    static constexpr double defaultParTime = 30;
    static constexpr Int defaultSurvivorCount = 1000;

    Uuid id{};
    Int width = 0;
    Int height = 0;
    /// In seconds.
    double parTime = defaultParTime;
    Int survivorCount = defaultSurvivorCount;
    std::optional<WADImagePath> floorImagePath{};
    std::optional<WADMusicPath> idleMusicPath{};
    std::optional<WADMusicPath> fightMusicPath{};
    // These two grow with the level's area; an edit copies only the blocks it touches.
    BlockList<MapPlacement> placements{};
    MapCell startCell{};
    BlockList<MapEntityPlacement> entities{};
    SharedList<MapTrigger> triggers{};
    std::optional<MapCell> exitCell{};
    /// Shown on the terminal once the level is completed.
    std::optional<std::string> briefingText{};
    std::optional<std::string> onLevelStartManagerMessage{};

    bool contains(MapCell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }

    /// The mobs that are placed, or spawned by a trigger.
    std::set<Identifier> referencedMobIDs() const;
    /// The tiles that are painted, or opened by a placed key.
    std::set<Identifier> referencedTileIDs() const;

    bool operator==(const MapLevel& other) const;
};

}  // namespace vxm
