#include "Vexmoor_Editor/frontend/campaign/CampaignContext.h"

#include "Platform/base/Error.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"

namespace vxm {

void CampaignContext::prepareCampaign()
{
    if (campaign)
        return;
    try {
        campaign = PreparedCampaign::prepare(WADResourceStore(ApplicationBundle::main()));
    } catch (const Error& error) {
        throw Error(fmt::format("Configured VXM WAD could not be prepared: {}", error.what()));
    }
}

}  // namespace vxm
