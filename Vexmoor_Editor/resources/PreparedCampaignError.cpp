#include "Vexmoor_Editor/resources/PreparedCampaignError.h"

#include <fmt/format.h>

namespace vxm {

using CampaignError = PreparedCampaignError;

CampaignError CampaignError::missingTileDefinition(Identifier tileID)
{
    return CampaignError(fmt::format("Required tile definition '{}' is missing.", tileID));
}

CampaignError CampaignError::missingMobDefinition(Identifier mobID)
{
    return CampaignError(fmt::format("Required mob definition '{}' is missing.", mobID));
}

CampaignError CampaignError::missingPowerupDefinition(Identifier powerupID)
{
    return CampaignError(fmt::format("Required powerup definition '{}' is missing.", powerupID));
}

CampaignError CampaignError::missingImageAsset(const WADImagePath& path)
{
    return CampaignError(fmt::format("Required image '{}' was not admitted.", path.rawValue()));
}

CampaignError CampaignError::imageSnapshotMismatch(const WADImagePath& path)
{
    return CampaignError(
        fmt::format("Required image '{}' does not match the prepared gameplay image snapshot.", path.rawValue()));
}

CampaignError CampaignError::imageDecodeFailed(const WADImagePath& path)
{
    return CampaignError(fmt::format("Required image '{}' could not be fully decoded.", path.rawValue()));
}

CampaignError CampaignError::imageDimensionsChanged(const WADImagePath& path)
{
    return CampaignError(fmt::format("Decoded dimensions for required image '{}' changed during gameplay preparation.",
                                     path.rawValue()));
}

CampaignError CampaignError::invalidFixedImageDimensions(std::string_view name, std::string_view requirement,
                                                         MapImageDimensions received)
{
    return CampaignError(fmt::format("Required image '{}' must be {}; received {}x{} pixels.", name, requirement,
                                     received.width, received.height));
}

CampaignError CampaignError::invalidBarInterior(std::string_view name)
{
    return CampaignError(fmt::format(
        "Required image '{}' must have a uniform opaque fill color throughout its 9-slice interior.", name));
}

CampaignError CampaignError::missingPreparedTexture(const WADImagePath& path)
{
    return CampaignError(fmt::format("Required image '{}' was not prepared as a texture.", path.rawValue()));
}

CampaignError CampaignError::missingPreparedTile(Identifier tileID)
{
    return CampaignError(fmt::format("Required tile '{}' was not prepared.", tileID));
}

CampaignError CampaignError::missingPreparedMob(Identifier mobID)
{
    return CampaignError(fmt::format("Required mob '{}' was not prepared.", mobID));
}

CampaignError CampaignError::missingPreparedPowerup(Identifier powerupID)
{
    return CampaignError(fmt::format("Required powerup '{}' was not prepared.", powerupID));
}

CampaignError CampaignError::bitmapCreationFailed(const WADImagePath& path)
{
    return CampaignError(
        fmt::format("Required image '{}' could not be converted to gameplay pixels.", path.rawValue()));
}

CampaignError CampaignError::emptyMobPalette(Identifier mobID, const WADImagePath& path)
{
    return CampaignError(fmt::format("Mob '{}' has no opaque pixels in required image '{}' for its shatter palette.",
                                     mobID, path.rawValue()));
}

CampaignError CampaignError::emptyTankTexture()
{
    return CampaignError("Required image 'kestrix.png' has no visible pixels.");
}

CampaignError CampaignError::emptyPreviewEnemyPalette()
{
    return CampaignError("Required image 'enemy-tank.png' has no opaque pixels for its shatter palette.");
}

}  // namespace vxm
