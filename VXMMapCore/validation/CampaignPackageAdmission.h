#pragma once

#include "VXMMapCore/package/VXMWAD.h"
#include "VXMMapCore/validation/LevelNumbering.h"

namespace vxm {

/// A campaign that has passed its checks, with exactly the images that it references.
struct AdmittedCampaignPackage {
    VXMMap campaign;
    ResolvedMapImages imageAssets;

    MapImageDimensionTable imageDimensions() const { return dimensionTable(imageAssets); }

    bool operator==(const AdmittedCampaignPackage&) const = default;
};

/// The gate between a campaign and the game. Each function throws `MapError` for the first problem.
namespace CampaignPackageAdmission {

/// Passes what the editor can hold: a campaign that is sound, if not yet playable.
AdmittedCampaignPackage validatedPackage(const VXMMap& campaign, const MapImageSource& imageSource,
                                         LevelNumbering numbering = {});
AdmittedCampaignPackage validatedPackage(const VXMWAD& wad);
AdmittedCampaignPackage validatedPackage(const std::filesystem::path& directory);

/// Passes what the game can play: a sound campaign that is also within the limits and complete.
AdmittedCampaignPackage admit(const VXMMap& campaign, const MapImageSource& imageSource, LevelNumbering numbering = {});
AdmittedCampaignPackage admit(const VXMWAD& wad, LevelNumbering numbering = {});
AdmittedCampaignPackage admit(const std::filesystem::path& directory);

}  // namespace CampaignPackageAdmission

}  // namespace vxm
