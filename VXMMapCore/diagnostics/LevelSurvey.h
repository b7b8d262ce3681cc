#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/validation/DefinitionIndex.h"

namespace vxm {

/// All that the campaign check learns from walking one level. None of it depends on an image.
struct LevelSurvey {
    MapDiagnosticList diagnostics;
    std::vector<Identifier> usedTileIDs;
    std::vector<Identifier> usedMobIDs;
    std::vector<Identifier> usedPowerupIDs;
};

LevelSurvey surveyLevel(const MapLevel& level, std::string_view label, const VXMMap& map,
                        const DefinitionIndex& definitions);

}  // namespace vxm
