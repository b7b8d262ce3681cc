#include "Vexmoor_Editor/resources/CampaignSpriteCutter.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "Vexmoor_Editor/resources/PreparedCampaignError.h"

namespace vxm {
namespace {

constexpr Int side = MapAtlas::spriteSize;

TexturePtr cell(const DecodedImage& atlas, MapAtlasOrigin origin)
{
    return atlas.region(origin.x, origin.y, side, side);
}

Image cellPixels(const DecodedImage& atlas, MapAtlasOrigin origin)
{
    return atlas.image().cropped(static_cast<int>(origin.x), static_cast<int>(origin.y), side, side);
}

PreparedAutotileAssets makeAutotileTextures(const DecodedImage& atlas)
{
    PreparedAutotileAssets assets;
    for (const MapAutotileConnections connections : MapAutotileConnections::allCases())
        assets.textures[connections.rawValue] = cell(atlas, connections.atlasOrigin());
    return assets;
}

PreparedLaserAssets makeLaserTextures(const DecodedImage& atlas)
{
    return {
        .block = cell(atlas, {0, 0}),
        .horizontal = cell(atlas, {side, 0}),
        .vertical = cell(atlas, {2 * side, 0}),
        .dimBlock = cell(atlas, {3 * side, 0}),
    };
}

PreparedKeyWallAssets makeKeyWallTextures(const DecodedImage& atlas, Int hudKeySpriteIndex)
{
    using namespace MapKeyWallAtlas;
    return {
        .top = cell(atlas, verticalTopOrigin),
        .middle = cell(atlas, verticalMiddleOrigin),
        .bottom = cell(atlas, verticalBottomOrigin),
        .horizontalLeft = cell(atlas, horizontalLeftOrigin),
        .horizontalMiddle = cell(atlas, horizontalMiddleOrigin),
        .horizontalRight = cell(atlas, horizontalRightOrigin),
        .motif = Texture::make(cellPixels(atlas, motifOrigin)),
        .key = cell(atlas, keyOrigin),
        .hudKey = cell(atlas, hudSpriteOrigin(hudKeySpriteIndex)),
    };
}

}  // namespace

CampaignSpriteCutter::CampaignSpriteCutter(const AdmittedCampaignPackage& package, const std::set<WADImagePath>& paths)
    : hudKeySpriteIndex_(package.campaign.gameplay.hud.key.spriteIndex)
{
    for (const WADImagePath& path : paths) {
        const ResolvedMapImage& admitted = admittedImage(package, path);
        const DecodedImage decoded(admitted.data, path);
        if (decoded.dimensions() != admitted.dimensions)
            throw PreparedCampaignError::imageDimensionsChanged(path);
        images_.emplace(path, decoded);
    }
}

template <class MakeError>
const DecodedImage& CampaignSpriteCutter::image(const WADImagePath& path, MakeError makeError) const
{
    if (const DecodedImage* decoded = lookup(images_, path))
        return *decoded;
    throw makeError();
}

TexturePtr CampaignSpriteCutter::floorTexture(const WADImagePath& path) const
{
    return image(path, [&] { return PreparedCampaignError::missingPreparedTexture(path); }).texture();
}

PreparedTileAssets CampaignSpriteCutter::tileAssets(const MapTile& tile) const
{
    using enum MapTileSource::Kind;
    const DecodedImage& atlas =
        image(tile.imagePath, [&] { return PreparedCampaignError::missingPreparedTile(tile.id); });
    switch (tile.source.kind) {
    case staticTile: return PreparedStaticTileAssets{cell(atlas, {tile.source.x, tile.source.y})};
    case autotile: return makeAutotileTextures(atlas);
    case laser: return makeLaserTextures(atlas);
    case keyWall:
    case touchWall: return makeKeyWallTextures(atlas, hudKeySpriteIndex_);
    }
    std::unreachable();
}

PreparedMobAssets CampaignSpriteCutter::mobAssets(const MapMob& mob) const
{
    const DecodedImage& atlas = image(mob.imagePath, [&] { return PreparedCampaignError::missingPreparedMob(mob.id); });
    std::vector<Color> palette = shatterPalette(cellPixels(atlas, {mob.x, mob.y}), DecodedImage::solidAlpha);
    if (palette.empty())
        throw PreparedCampaignError::emptyMobPalette(mob.id, mob.imagePath);
    return {cell(atlas, {mob.x, mob.y}), std::move(palette)};
}

TexturePtr CampaignSpriteCutter::powerupTexture(const MapPowerup& powerup) const
{
    const DecodedImage& atlas =
        image(powerup.imagePath, [&] { return PreparedCampaignError::missingPreparedPowerup(powerup.id); });
    return cell(atlas, {powerup.x, powerup.y});
}

const ResolvedMapImage& admittedImage(const AdmittedCampaignPackage& package, const WADImagePath& path)
{
    if (const ResolvedMapImage* image = lookup(package.imageAssets, path))
        return *image;
    throw PreparedCampaignError::missingImageAsset(path);
}

}  // namespace vxm
