#pragma once

#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "Vexmoor_Editor/resources/CampaignSpriteAssets.h"
#include "Vexmoor_Editor/resources/DecodedImage.h"

namespace vxm {

/// Decodes an admitted campaign's images, each once, and cuts its definitions' sprites from them.
/// Admission has already proven that every sprite lies inside its image.
class CampaignSpriteCutter {
public:
    /// Only definitions whose image is among `paths` can be cut afterwards.
    CampaignSpriteCutter(const AdmittedCampaignPackage& package, const std::set<WADImagePath>& paths);

    TexturePtr floorTexture(const WADImagePath& path) const;
    PreparedTileAssets tileAssets(const MapTile& tile) const;
    PreparedMobAssets mobAssets(const MapMob& mob) const;
    TexturePtr powerupTexture(const MapPowerup& powerup) const;

private:
    /// Throws what `makeError` makes when the image was not among the paths.
    template <class MakeError>
    const DecodedImage& image(const WADImagePath& path, MakeError makeError) const;

    std::map<WADImagePath, DecodedImage> images_;
    Int hudKeySpriteIndex_;
};

/// Throws `PreparedCampaignError` when the package was admitted without this image.
const ResolvedMapImage& admittedImage(const AdmittedCampaignPackage& package, const WADImagePath& path);

}  // namespace vxm
