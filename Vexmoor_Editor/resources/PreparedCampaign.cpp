#include "Vexmoor_Editor/resources/PreparedCampaign.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/resources/CampaignSpriteCutter.h"
#include "Vexmoor_Editor/resources/PreparedCampaignError.h"

namespace vxm {
namespace {

/// What a campaign's levels actually use.
struct Usage {
    std::set<WADImagePath> floorImagePaths;
    std::set<Identifier> placedTileIDs;
    std::set<Identifier> spawnedMobIDs;
    std::set<Identifier> placedPowerupIDs;

    explicit Usage(const VXMMap& map) : spawnedMobIDs(map.spawnedMobIDs())
    {
        for (const MapLevel& level : map.levels) {
            if (level.floorImagePath)
                floorImagePaths.insert(*level.floorImagePath);
            placedTileIDs.merge(level.referencedTileIDs());
            for (const MapEntityPlacement& entity : level.entities) {
                if (entity.isPowerup())
                    placedPowerupIDs.insert(entity.id);
            }
        }
    }
};

/// The definitions with these IDs; `missing` makes the error for an ID that has none.
template <class Definition>
std::vector<const Definition*> definitions(const SharedList<Definition>& all, const std::set<Identifier>& ids,
                                           PreparedCampaignError (*missing)(Identifier))
{
    std::unordered_map<Identifier, const Definition*> byID;
    for (const Definition& definition : all)
        byID.emplace(definition.id, &definition);

    std::vector<const Definition*> found;
    for (const Identifier id : ids) {
        if (!byID.contains(id))
            throw missing(id);
        found.push_back(byID[id]);
    }
    return found;
}

/// The textures made from the campaign's own images.
struct Sprites {
    decltype(PreparedCampaign::floorTextures) floorTextures;
    decltype(PreparedCampaign::tileAssets) tileAssets;
    decltype(PreparedCampaign::mobAssets) mobAssets;
    decltype(PreparedCampaign::powerupTextures) powerupTextures;
};

Sprites cutSprites(const AdmittedCampaignPackage& admitted, const Usage& usage)
{
    const VXMMap& map = admitted.campaign;
    const auto tiles = definitions(map.tiles, usage.placedTileIDs, PreparedCampaignError::missingTileDefinition);
    const auto mobs = definitions(map.mobs, usage.spawnedMobIDs, PreparedCampaignError::missingMobDefinition);
    const auto powerups =
        definitions(map.powerups, usage.placedPowerupIDs, PreparedCampaignError::missingPowerupDefinition);

    std::set<WADImagePath> paths = usage.floorImagePaths;
    const auto addImagesOf = [&](const auto& used) {
        for (const auto* definition : used)
            paths.insert(definition->imagePath);
    };
    addImagesOf(tiles);
    addImagesOf(mobs);
    addImagesOf(powerups);

    const CampaignSpriteCutter cutter(admitted, paths);
    Sprites sprites;
    for (const WADImagePath& path : usage.floorImagePaths)
        sprites.floorTextures.emplace(path, cutter.floorTexture(path));
    for (const MapTile* tile : tiles)
        sprites.tileAssets.emplace(tile->id, cutter.tileAssets(*tile));
    for (const MapMob* mob : mobs)
        sprites.mobAssets.emplace(mob->id, cutter.mobAssets(*mob));
    for (const MapPowerup* powerup : powerups)
        sprites.powerupTextures.emplace(powerup->id, cutter.powerupTexture(*powerup));
    return sprites;
}

std::unordered_map<Identifier, MobRuntimeConfiguration> resolveMobs(const VXMMap& map)
{
    std::unordered_map<Identifier, MobRuntimeConfiguration> configurations;
    for (const MapMob& mob : map.mobs) {
        const MapMobPersona* persona = map.persona(mob.personaID);
        if (!persona)
            fatal(fmt::format("Admitted campaign mob '{}' references missing persona '{}'", mob.id, mob.personaID));
        if (!configurations.emplace(mob.id, MobRuntimeConfiguration::from(mob.resolvedConfiguration(*persona))).second)
            fatal(fmt::format("Admitted campaign contains duplicate mob ID '{}'", mob.id));
    }
    return configurations;
}

PreparedGameplayAssets::ImageData loadSnapshot(const VXMWAD& wad)
{
    std::set<WADImagePath> paths = referencedImagePaths(wad.campaign());
    paths.insert(wad.campaign().gameplay.managerMessageBoxImagePath);
    return PreparedGameplayAssets::loadRequiredImageData(std::move(paths), wad);
}

/// Also proves that the snapshot holds the very images that were admitted.
MapImageDimensionTable measureSnapshot(const PreparedGameplayAssets::ImageData& snapshot,
                                       const AdmittedCampaignPackage& admitted)
{
    MapImageDimensionTable dimensions;
    for (const WADImagePath& path : referencedImagePaths(admitted.campaign)) {
        const ResolvedMapImage& image = admittedImage(admitted, path);
        if (snapshot.at(path) != image.data)
            throw PreparedCampaignError::imageSnapshotMismatch(path);
        dimensions.emplace(path, image.dimensions);
    }
    // Admission does not look at the message box.
    const WADImagePath& box = admitted.campaign.gameplay.managerMessageBoxImagePath;
    dimensions.emplace(box, probedDimensions(snapshot.at(box), box));
    return dimensions;
}

}  // namespace

PreparedCampaignPtr PreparedCampaign::prepare(WADResourceStore resourceStore, LevelNumbering numbering)
{
    // The order of these steps decides which of several problems is reported.
    const AdmittedCampaignPackage admitted = CampaignPackageAdmission::admit(resourceStore.wad(), numbering);
    const VXMMap& map = admitted.campaign;
    StartMenuWordmark wordmark = StartMenuWordmark::load(resourceStore);
    auto mobConfigurations = resolveMobs(map);
    const Usage usage(map);
    PreparedPresentationAudio audio(resourceStore, usage.spawnedMobIDs, usage.placedPowerupIDs, numbering);
    const PreparedGameplayAssets::ImageData snapshot = loadSnapshot(resourceStore.wad());
    PreparedGameplayAssets gameplayAssets(snapshot, map.gameplay);
    MapImageDimensionTable dimensions = measureSnapshot(snapshot, admitted);
    Sprites sprites = cutSprites(admitted, usage);
    PreparedTerminalFont font = PreparedTerminalFont::prepare(resourceStore, map, numbering);

    return std::make_shared<const PreparedCampaign>(PreparedCampaign{
        .resourceStore = std::move(resourceStore),
        .presentationAudio = std::move(audio),
        .shaders = {},
        .startMenuWordmark = std::move(wordmark),
        .terminalFont = std::move(font),
        .map = map,
        .kestrix = map.kestrix.runtimeConfiguration(),
        .gameplayAssets = std::move(gameplayAssets),
        .textureDimensions = std::move(dimensions),
        .floorTextures = std::move(sprites.floorTextures),
        .tileAssets = std::move(sprites.tileAssets),
        .mobAssets = std::move(sprites.mobAssets),
        .mobRuntimeConfigurations = std::move(mobConfigurations),
        .powerupTextures = std::move(sprites.powerupTextures),
    });
}

}  // namespace vxm
