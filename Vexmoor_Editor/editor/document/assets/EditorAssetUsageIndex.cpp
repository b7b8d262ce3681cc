#include "Vexmoor_Editor/editor/document/assets/EditorAssetUsageIndex.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"
#include "VXMMapCore/validation/LevelFaults.h"
#include "Vexmoor_Editor/editor/document/DefinitionUse.h"

#include <unordered_map>

namespace vxm {
namespace {

using Usages = std::vector<MapAssetUsage>;
using UsagesByID = std::unordered_map<Identifier, Usages>;
using References = std::vector<WADAssetReference>;

/// How one kind of `DefinitionUse` is reported.
struct UseWording {
    MapAssetUsageKind kind;
    std::string_view idPrefix;
    std::string_view noun;
};

constexpr std::array<UseWording, 5> useWordings{{
    {MapAssetUsageKind::tilePlacement, "tilePlacement", "Tile"},
    {MapAssetUsageKind::tilePlacement, "keyPlacement", "Matching key"},
    {MapAssetUsageKind::mobSpawn, "mobSpawn", "Mob"},
    {MapAssetUsageKind::triggerMobSpawn, "triggerMobSpawn", "Trigger enemy"},
    {MapAssetUsageKind::powerupPlacement, "powerupPlacement", "Powerup"},
}};

/// Adds the uses of every definition that has a bucket, in one pass.
void fillBuckets(UsagesByID& buckets, const VXMMap& map, DefinitionFamily family)
{
    for (std::size_t index = 0; index < map.levels.size() && !buckets.empty(); ++index) {
        const MapLevel& level = map.levels[index];
        const std::string title = levelLabel(index);
        const std::string levelID = level.id.str();
        forEachUse(level, family, [&](const DefinitionUse& use) {
            Usages* bucket = lookup(buckets, use.id);
            if (!bucket)
                return;
            const UseWording& wording = useWordings[static_cast<std::size_t>(use.kind)];
            const std::string place = use.trigger ? fmt::format("{}:{}", use.trigger->id, use.spawnIndex)
                                                  : fmt::format("{}:{}", use.cell.x, use.cell.y);
            bucket->push_back({.id = fmt::format("{}:{}:{}", wording.idPrefix, levelID, place),
                               .kind = wording.kind,
                               .title = title,
                               .detail = fmt::format("{} at {},{}", wording.noun, use.cell.x, use.cell.y),
                               .levelID = level.id,
                               .cell = use.cell,
                               .definitionID = use.id,
                               .triggerID = use.trigger ? std::optional(use.trigger->id) : std::nullopt});
        });
    }
}

Usages usagesOf(const VXMMap& map, DefinitionFamily family, Identifier id)
{
    UsagesByID buckets{{id, {}}};
    fillBuckets(buckets, map, family);
    return std::move(buckets[id]);
}

std::string definitionDetail(const MapTile& tile)
{
    using Kind = MapTileSource::Kind;
    switch (tile.source.kind) {
    case Kind::autotile: return "Autotile definition";
    case Kind::laser: return "Laser block definition";
    case Kind::keyWall: return "Key-wall and key definition";
    case Kind::touchWall: return "Touch-wall definition";
    case Kind::staticTile: break;
    }
    return fmt::format("Static tile definition at {},{}", tile.source.x, tile.source.y);
}

std::string definitionDetail(const MapMob& mob)
{
    return fmt::format("Mob definition at {},{}", mob.x, mob.y);
}

std::string definitionDetail(const MapPowerup& powerup)
{
    return fmt::format("Powerup definition at {},{}", powerup.x, powerup.y);
}

template <class Definition>
void addDefinitions(Usages& usages, const SharedList<Definition>& definitions, MapAssetUsageKind kind,
                    const WADImagePath& path)
{
    for (const Definition& definition : definitions) {
        if (definition.imagePath == path) {
            usages.push_back({.id = fmt::format("{}:{}", rawValue(kind), definition.id),
                              .kind = kind,
                              .title = definition.displayName,
                              .detail = definitionDetail(definition),
                              .definitionID = definition.id});
        }
    }
}

template <class Definition>
void addPlacements(Usages& usages, const VXMMap& map, const SharedList<Definition>& definitions,
                   DefinitionFamily family, const WADImagePath& path)
{
    UsagesByID buckets;
    for (const Definition& definition : definitions) {
        if (definition.imagePath == path)
            buckets.try_emplace(definition.id);
    }
    fillBuckets(buckets, map, family);

    for (const Definition& definition : definitions) {
        if (definition.imagePath != path)
            continue;
        for (MapAssetUsage& usage : std::exchange(buckets[definition.id], {})) {
            usage.id = fmt::format("image:{}:{}:{}", path.rawValue(), definition.id, usage.id);
            usage.detail = fmt::format("{}: {}", definition.displayName, usage.detail);
            usages.push_back(std::move(usage));
        }
    }
}

void addAudioReferences(References& rows, const VXMMap& map, Identifier path)
{
    const auto isPath = [&](const std::optional<WADMusicPath>& music) { return music && music->identifier() == path; };
    for (const GameMusicRole role : allCases<GameMusicRole>()) {
        if (isPath(map.gameAudio[role].asset)) {
            rows.push_back({fmt::format("game-audio:music:{}", rawValue(role)), fmt::format("{} Music", title(role)),
                            "Selected in Game audio configuration.", "music.note"});
        }
    }
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        const MapLevel& level = map.levels[index];
        const auto addTrack = [&](std::string_view key, std::string_view name) {
            rows.push_back({fmt::format("level:{}:music:{}", level.id, key),
                            fmt::format("{} {} Music", levelLabel(index), name), "Selected in Level configuration.",
                            "music.note"});
        };
        if (isPath(level.idleMusicPath))
            addTrack("idle", "Idle");
        if (isPath(level.fightMusicPath))
            addTrack("fight", "Fight");
    }
    for (const MapSoundEffect& effect : map.soundEffects) {
        if (effect.asset.identifier() == path) {
            rows.push_back({fmt::format("sound-effect:{}", effect.id), effect.displayName,
                            "Selected by a sound-effect definition.", "waveform"});
        }
    }
}

void addRuntimeReferences(References& rows, const VXMMap& map, Identifier path)
{
    if (const std::optional<WADRuntimeAsset> asset = runtimeAssetWithRawValue(path.str())) {
        rows.push_back({fmt::format("runtime:{}", path), std::string(info(*asset).displayName),
                        std::string(info(*asset).summary), "gamecontroller"});
    }
    if (map.gameplay.managerMessageBoxImagePath.identifier() == path) {
        rows.push_back(
            {"gameplay:manager-message-box", "Manager Message Box", "Selected in Gameplay configuration.", "message"});
    }
    if (map.terminalFont.identifier() == path)
        rows.push_back({"game-font", "Terminal Font", "Selected in Game font configuration.", "textformat"});
    addAudioReferences(rows, map, path);
}

}  // namespace

Usages EditorAssetUsageIndex::tileUsages(Identifier tileID) const
{
    return usagesOf(map_, DefinitionFamily::tile, tileID);
}

Usages EditorAssetUsageIndex::mobUsages(Identifier mobID) const
{
    return usagesOf(map_, DefinitionFamily::mob, mobID);
}

Usages EditorAssetUsageIndex::powerupUsages(Identifier powerupID) const
{
    return usagesOf(map_, DefinitionFamily::powerup, powerupID);
}

Usages EditorAssetUsageIndex::imageDefinitionUsages(const WADImagePath& path) const
{
    Usages usages;
    for (std::size_t index = 0; index < map_.levels.size(); ++index) {
        if (const MapLevel& level = map_.levels[index]; level.floorImagePath == path) {
            usages.push_back({fmt::format("floorImage:{}", level.id), MapAssetUsageKind::floorImage, levelLabel(index),
                              "Level floor image", level.id});
        }
    }
    addDefinitions(usages, map_.tiles, MapAssetUsageKind::tileDefinition, path);
    addDefinitions(usages, map_.mobs, MapAssetUsageKind::mobDefinition, path);
    addDefinitions(usages, map_.powerups, MapAssetUsageKind::powerupDefinition, path);
    return usages;
}

Usages EditorAssetUsageIndex::imageUsages(const WADImagePath& path) const
{
    Usages usages = imageDefinitionUsages(path);
    addPlacements(usages, map_, map_.tiles, DefinitionFamily::tile, path);
    addPlacements(usages, map_, map_.mobs, DefinitionFamily::mob, path);
    addPlacements(usages, map_, map_.powerups, DefinitionFamily::powerup, path);
    return usages;
}

References EditorAssetUsageIndex::references(std::string_view path, bool includingPlacements) const
{
    References rows;
    if (const std::optional<WADImagePath> image = WADImagePath::fromRawValue(path)) {
        for (MapAssetUsage& usage : includingPlacements ? imageUsages(*image) : imageDefinitionUsages(*image)) {
            rows.push_back(
                {"map:" + usage.id, usage.title, usage.detail, std::string(systemImage(usage.kind)), std::move(usage)});
        }
    }
    addRuntimeReferences(rows, map_, path);
    return rows;
}

}  // namespace vxm
