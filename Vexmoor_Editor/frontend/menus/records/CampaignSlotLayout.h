#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"

#include <string_view>
#include <vector>

namespace vxm {

/// The kind of device that the records screen is sized and worded for.
enum class CampaignSlotPlatform { touch, mac, television };

/// Where everything on the records screen goes, in scene units: two panes side by side, and the erase dialog.
struct CampaignSlotLayout {
    /// Stops when the geometry cannot hold the design.
    static CampaignSlotLayout make(const PresentationSceneGeometry& geometry, CampaignSlotPlatform platform);

    double titleFontSize = 0;
    double primaryFontSize = 0;
    double secondaryFontSize = 0;
    /// The thickness of vertical and of horizontal rules.
    Size rule;
    Size gap;

    Rect safeRect;
    Rect returnRect;
    double headerRuleY = 0;
    double hintY = 0;
    std::string_view hint;

    Rect recordsPane;
    double recordsHeadingY = 0;
    std::vector<Rect> recordRects;

    Rect dossierPane;
    Rect primaryActionRect;
    Rect eraseRect;
    /// Where "UPLINK ESTABLISHED" stands, between the actions and the information.
    Rect handoffRect;
    Rect informationRect;
    double dossierTitleY = 0;
    double dossierStatusY = 0;
    Rect previewRect;

    Rect dialogRect;
    Rect confirmEraseRect;
    Rect cancelEraseRect;

    bool operator==(const CampaignSlotLayout&) const = default;
};

}  // namespace vxm
