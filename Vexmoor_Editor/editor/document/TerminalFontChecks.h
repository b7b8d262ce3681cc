#pragma once

#include "VXMMapCore/package/VXMWAD.h"

namespace vxm {

// These throw `MapDocumentError` when the package lacks the font, and otherwise what the font's inspection does.

/// The font must be able to draw every briefing and manager message of the package's campaign.
void validateCampaignCoverage(const VXMWAD& wad, const WADFontPath& font);

/// The terminal font must be able to draw one message of a level. `ownerID` is the trigger's, or else the level's.
void validateMessageCoverage(const VXMWAD& wad, const Uuid& levelID, const Uuid& ownerID, const std::string& message);

}  // namespace vxm
