#include "VXMMapCore/validation/CampaignPackageAdmission.h"

#include "VXMMapCore/validation/CapacityValidation.h"
#include "VXMMapCore/validation/MapValidation.h"

namespace vxm::CampaignPackageAdmission {

AdmittedCampaignPackage validatedPackage(const VXMMap& campaign, const MapImageSource& imageSource,
                                         LevelNumbering numbering)
{
    return {campaign, validateForGameplay(campaign, imageSource, numbering)};
}

AdmittedCampaignPackage validatedPackage(const VXMWAD& wad)
{
    return validatedPackage(wad.campaign(), wad);
}

AdmittedCampaignPackage validatedPackage(const std::filesystem::path& directory)
{
    return validatedPackage(VXMWAD::read(directory));
}

AdmittedCampaignPackage admit(const VXMMap& campaign, const MapImageSource& imageSource, LevelNumbering numbering)
{
    AdmittedCampaignPackage package = validatedPackage(campaign, imageSource, numbering);
    validateGameplayCapacity(package.campaign, package.imageDimensions(), numbering);
    return package;
}

AdmittedCampaignPackage admit(const VXMWAD& wad, LevelNumbering numbering)
{
    return admit(wad.campaign(), wad, numbering);
}

AdmittedCampaignPackage admit(const std::filesystem::path& directory)
{
    return admit(VXMWAD::read(directory));
}

}  // namespace vxm::CampaignPackageAdmission
