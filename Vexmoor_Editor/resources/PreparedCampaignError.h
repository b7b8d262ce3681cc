#pragma once

#include "Platform/base/Error.h"
#include "Platform/base/Identifier.h"
#include "VXMMapCore/model/MapImageDimensions.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <string_view>

namespace vxm {

/// An image or a definition from which the game cannot make its textures.
class PreparedCampaignError : public Error {
public:
    static PreparedCampaignError missingTileDefinition(Identifier tileID);
    static PreparedCampaignError missingMobDefinition(Identifier mobID);
    static PreparedCampaignError missingPowerupDefinition(Identifier powerupID);
    static PreparedCampaignError missingImageAsset(const WADImagePath& path);
    static PreparedCampaignError imageSnapshotMismatch(const WADImagePath& path);
    static PreparedCampaignError imageDecodeFailed(const WADImagePath& path);
    static PreparedCampaignError imageDimensionsChanged(const WADImagePath& path);
    static PreparedCampaignError invalidFixedImageDimensions(std::string_view name, std::string_view requirement,
                                                             MapImageDimensions received);
    static PreparedCampaignError invalidBarInterior(std::string_view name);
    static PreparedCampaignError missingPreparedTexture(const WADImagePath& path);
    static PreparedCampaignError missingPreparedTile(Identifier tileID);
    static PreparedCampaignError missingPreparedMob(Identifier mobID);
    static PreparedCampaignError missingPreparedPowerup(Identifier powerupID);
    static PreparedCampaignError bitmapCreationFailed(const WADImagePath& path);
    static PreparedCampaignError emptyMobPalette(Identifier mobID, const WADImagePath& path);
    static PreparedCampaignError emptyTankTexture();
    static PreparedCampaignError emptyPreviewEnemyPalette();

private:
    using Error::Error;
};

}  // namespace vxm
