#include "VXMMapCore/validation/CampaignPackageAdmission.h"

#include "VXMMapCore/validation/CapacityValidation.h"
#include "VXMMapCore/validation/MapValidation.h"

namespace vxm::CampaignPackageAdmission {

AdmittedCampaignPackage validatedPackage(const VXMMap& campaign, const MapImageSource& imageSource)
{
    return {campaign, validateForGameplay(campaign, imageSource)};
}

AdmittedCampaignPackage validatedPackage(const VXMWAD& wad)
{
    return validatedPackage(wad.campaign(), wad);
}

AdmittedCampaignPackage validatedPackage(const std::filesystem::path& directory)
{
    return validatedPackage(VXMWAD::read(directory));
}

AdmittedCampaignPackage admit(const VXMMap& campaign, const MapImageSource& imageSource)
{
    AdmittedCampaignPackage package = validatedPackage(campaign, imageSource);
    validateGameplayCapacity(package.campaign, package.imageDimensions());
    return package;
}

AdmittedCampaignPackage admit(const VXMWAD& wad)
{
    return admit(wad.campaign(), wad);
}

AdmittedCampaignPackage admit(const std::filesystem::path& directory)
{
    return admit(VXMWAD::read(directory));
}

}  // namespace vxm::CampaignPackageAdmission
