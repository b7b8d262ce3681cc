#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotLayout.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotSummary.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"

namespace vxm {
namespace {

/// In view points.
struct PlatformMetrics {
    double safeInset;
    double primaryFontSize;
    double secondaryFontSize;
    double titleFontSize;
    double targetHeight;
    double gap;
    double smallGap;
    double footerHeight;
    double headerHeight;
    double lineStepFactor;
    double backWidth;
    double rowHeightCap;
    std::string_view hint;
};

const PlatformMetrics& metricsOf(CampaignSlotPlatform platform)
{
    // clang-format off
    static constexpr PlatformMetrics table[] = {
        // inset  fonts       target  gaps    footer  header  step  back  row
        {  20,    17, 11, 28, 44,      8, 4,  18,     64,     1.4,  140,  58, "SELECT RECORD // DEPLOY"},
        {  28,    28, 18, 40, 72,     12, 8,  24,     88,     1.8,  140,  82,
           "UP/DOWN SELECT   RIGHT ACTION   ENTER ACTIVATE   ESC RETURN"},
        {  60,    29, 18, 38, 66,     18, 8,  24,     88,     1.8,  180,  58,
           "UP/DOWN SELECT   RIGHT ACTION   A ACTIVATE   B RETURN"},
    };
    // clang-format on
    return table[static_cast<std::size_t>(platform)];
}

constexpr double paneInset = 14;
constexpr double preferredEraseWidth = 150;
constexpr Size preferredDialogSize{560, 250};
constexpr double dialogButtonSpacing = 14;

/// Fills in a layout, one region after another.
class LayoutBuilder {
public:
    LayoutBuilder(const PresentationSceneGeometry& geometry, const PlatformMetrics& metrics)
        : metrics_(metrics), unit_(geometry.sceneUnitsPerViewPoint), targetHeight_(down(metrics.targetHeight))
    {
        layout.titleFontSize = down(metrics.titleFontSize);
        layout.primaryFontSize = down(metrics.primaryFontSize);
        layout.secondaryFontSize = down(metrics.secondaryFontSize);
        layout.rule = {std::max(unit_.width, 1.0), std::max(unit_.height, 1.0)};
        layout.gap = unit_ * metrics.gap;

        placeFrame(geometry.safeRect);
        placePanes();
        placeRows();
        placeActions();
        placeInformation();
        placeDialog();
    }

    CampaignSlotLayout layout;

private:
    double across(double viewPoints) const { return viewPoints * unit_.width; }
    double down(double viewPoints) const { return viewPoints * unit_.height; }

    Rect inner(const Rect& pane) const
    {
        const double least = layout.secondaryFontSize;
        return pane.inset(std::max(across(paneInset), least), std::max(down(paneInset), least));
    }

    void placeFrame(const Rect& safeArea)
    {
        const Rect safe = safeArea.inset(across(metrics_.safeInset), down(metrics_.safeInset));
        require(!safe.isEmpty(), "Campaign slot layout has no usable safe area");
        require(1.1 * safe.height <= safe.width, "Campaign slot layout requires admitted landscape geometry");

        layout.safeRect = safe;
        layout.returnRect = {safe.minX(), safe.maxY() - targetHeight_, across(metrics_.backWidth), targetHeight_};
        layout.headerRuleY = safe.maxY() - down(metrics_.headerHeight);
        layout.hintY = safe.minY() + 0.45 * down(metrics_.footerHeight);
        layout.hint = metrics_.hint;
    }

    void placePanes()
    {
        const Rect& safe = layout.safeRect;
        const Rect content = Rect::fromEdges(safe.minX(), safe.minY() + down(metrics_.footerHeight), safe.maxX(),
                                             layout.headerRuleY - down(metrics_.smallGap));
        require(!content.isEmpty(), "Campaign slot layout has no content area");

        layout.recordsPane = {content.minX(), content.minY(), (content.width - layout.gap.width) / 2, content.height};
        layout.dossierPane = layout.recordsPane.offset({layout.recordsPane.width + layout.gap.width, 0});
    }

    void placeRows()
    {
        const Rect& pane = layout.recordsPane;
        const double lineStep = metrics_.lineStepFactor * layout.secondaryFontSize;
        const double rowHeight = std::min((pane.height - lineStep) / campaignSlotCount,
                                          std::max(targetHeight_, down(metrics_.rowHeightCap)));
        require(targetHeight_ <= rowHeight, "Campaign slot record rows cannot satisfy the platform target height");

        layout.recordsHeadingY = pane.maxY() - lineStep / 2;
        for (int row = 1; row <= campaignSlotCount; ++row)
            layout.recordRects.push_back(
                {pane.minX(), pane.maxY() - lineStep - row * rowHeight, pane.width, rowHeight});
    }

    void placeActions()
    {
        const Rect area = inner(layout.dossierPane);
        const double eraseWidth = std::min(std::max(across(preferredEraseWidth), 0.32 * area.width), 0.4 * area.width);
        const double primaryWidth = area.width - eraseWidth - across(metrics_.smallGap);
        require(std::min(eraseWidth, primaryWidth) >= across(minimumTargetSide),
                "Campaign slot actions cannot satisfy their target widths");

        layout.eraseRect = {area.maxX() - eraseWidth, area.minY(), eraseWidth, targetHeight_};
        layout.primaryActionRect = {area.minX(), area.minY(), primaryWidth, targetHeight_};
    }

    void placeInformation()
    {
        const Rect area = inner(layout.dossierPane);
        // The hand-off line has a band of its own over the actions, at the primary size, so that it crosses
        // neither them nor the preview.
        layout.handoffRect = {area.minX(), layout.eraseRect.maxY() + layout.gap.height, area.width,
                              layout.primaryFontSize};
        const Rect information =
            Rect::fromEdges(area.minX(), layout.handoffRect.maxY() + layout.gap.height, area.maxX(), area.maxY());
        require(information.width > 0 && information.height > 8 * layout.secondaryFontSize,
                "Campaign slot dossier cannot fit its required information");
        layout.informationRect = information;
        layout.dossierTitleY = information.maxY() - 0.55 * layout.primaryFontSize;
        layout.dossierStatusY = layout.dossierTitleY - 0.95 * layout.primaryFontSize;

        const double side = std::min(0.64 * information.height, 0.42 * information.width);
        const double headroom = layout.dossierStatusY - information.minY() - down(metrics_.smallGap);
        layout.previewRect = {information.maxX() - side, information.minY(), side, std::min(side, headroom)};
        require(!layout.previewRect.isEmpty() && layout.previewRect.minX() > information.minX() + layout.gap.width,
                "Campaign slot dossier has invalid preview or detail geometry");
    }

    void placeDialog()
    {
        const Rect& safe = layout.safeRect;
        layout.dialogRect =
            Rect::centered(safe.center(), {std::min(across(preferredDialogSize.width), 0.88 * safe.width),
                                           std::min(down(preferredDialogSize.height), 0.62 * safe.height)});

        const Rect area = inner(layout.dialogRect);
        const double buttonWidth = (area.width - across(dialogButtonSpacing)) / 2;
        require(buttonWidth >= across(minimumTargetSide),
                "Campaign slot confirmation actions cannot satisfy their target widths");
        layout.confirmEraseRect = {area.minX(), area.minY(), buttonWidth, targetHeight_};
        layout.cancelEraseRect = layout.confirmEraseRect.offset({buttonWidth + across(dialogButtonSpacing), 0});
    }

    const PlatformMetrics& metrics_;
    Size unit_;
    double targetHeight_;
};

}  // namespace

CampaignSlotLayout CampaignSlotLayout::make(const PresentationSceneGeometry& geometry, CampaignSlotPlatform platform)
{
    return LayoutBuilder(geometry, metricsOf(platform)).layout;
}

}  // namespace vxm
