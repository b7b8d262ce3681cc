#include "Vexmoor_Editor/frontend/upgrades/UpgradeLayout.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewRendering.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"

#include <fmt/format.h>

namespace vxm {
namespace {

/// In view points.
struct PlatformSizes {
    double font;
    double target;
};

constexpr double gapInViewPoints = 12;
constexpr double verticalInsetInViewPoints = 10;
constexpr double leftPaneShare = 0.54;
constexpr double leastPreviewInset = 8;
constexpr double rowCount = allCases<UpgradeTrack>().size();

/// What does not fit, if anything.
using Misfit = std::optional<std::string>;

constexpr PlatformSizes platformSizes(UpgradePlatform platform)
{
    switch (platform) {
    case UpgradePlatform::touch: return {17, 44};
    case UpgradePlatform::television: return {29, 66};
    case UpgradePlatform::mac: break;
    }
    return {36, 72};
}

bool exceedsInWholeUnits(double required, double available)
{
    return std::ceil(required) > std::ceil(available);
}

Misfit checkPaneWidths(const UpgradeLayoutMetrics& metrics, const UpgradeTextSizes& text)
{
    const double headerWidth = text.balanceWidth + metrics.buttonWidth(text.finishTitleWidth);
    const double left = 3 * metrics.gap + std::max(headerWidth, text.rowWidth);
    const double right =
        3 * metrics.gap + metrics.buttonWidth(text.addTitleWidth) + metrics.buttonWidth(text.undoTitleWidth);

    if (exceedsInWholeUnits(left, metrics.leftPane.width) || exceedsInWholeUnits(right, metrics.rightPane.width)) {
        return fmt::format("Upgrade screen panes do not fit: available width {}, required left {}, required right {}",
                           metrics.leftPane.width + metrics.rightPane.width, left, right);
    }
    if (3 * metrics.gap + text.rowWidth > metrics.leftPane.width)
        return "Upgrade rows do not fit in left pane " + text::describe(metrics.leftPane);
    if (right > metrics.rightPane.width) {
        return fmt::format("Upgrade actions do not fit: available width {}, required width {}", metrics.detailWidth(),
                           right - 2 * metrics.gap);
    }
    return std::nullopt;
}

void layoutHeader(UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics, const UpgradeTextSizes& text)
{
    const Rect& pane = layout.leftPane;
    const double finishWidth = metrics.buttonWidth(text.finishTitleWidth);
    const double thickness = std::max(1.0, metrics.unit.height);
    layout.header = {pane.minX(), pane.maxY() - metrics.verticalInset - layout.rowHeight, pane.width, layout.rowHeight};
    layout.finishButton = {pane.maxX() - metrics.gap - finishWidth, layout.header.minY(), finishWidth,
                           layout.rowHeight};
    layout.separator = {pane.minX(), layout.header.minY() - metrics.verticalInset - thickness, pane.width, thickness};
}

UpgradeLayout::ScrollIndicator layoutScrollIndicator(const UpgradeLayout& layout, double unitWidth)
{
    const Rect& viewport = layout.listViewport;
    const double width = std::max(2.0, 2 * unitWidth);
    const Rect track{viewport.maxX() - width, viewport.minY(), width, viewport.height};
    const double thumbHeight = track.height * viewport.height / (rowCount * layout.rowHeight);
    const double travel = layout.listOffset / layout.maximumListOffset * (track.height - thumbHeight);
    return {track, {track.minX(), track.maxY() - thumbHeight - travel, width, thumbHeight}};
}

Misfit layoutList(UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics, double listOffset)
{
    const Rect& pane = layout.leftPane;
    layout.listViewport =
        Rect::fromEdges(pane.minX(), pane.minY(), pane.maxX(), layout.separator.minY() - metrics.verticalInset);
    if (layout.listViewport.height < layout.rowHeight) {
        return fmt::format("Upgrade header and list do not fit: available pane {0}, required list row height {1}, "
                           "header height {1}",
                           text::describe(pane), layout.rowHeight);
    }

    layout.maximumListOffset = std::max(0.0, rowCount * layout.rowHeight - layout.listViewport.height);
    layout.listOffset = layout.clampedListOffset(listOffset);
    if (layout.maximumListOffset > 0)
        layout.scrollIndicator = layoutScrollIndicator(layout, metrics.unit.width);
    return std::nullopt;
}

/// From the bottom up: the buttons, the copy, and in what remains the preview.
Misfit layoutDetail(UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics, const UpgradeTextSizes& text)
{
    const Rect& pane = layout.rightPane;
    const double bottom = pane.minY() + metrics.verticalInset;
    layout.addButton = {pane.minX() + metrics.gap, bottom, metrics.buttonWidth(text.addTitleWidth), layout.rowHeight};
    layout.undoButton = {layout.addButton.maxX() + metrics.gap, bottom, metrics.buttonWidth(text.undoTitleWidth),
                         layout.rowHeight};

    const double inset = std::max(leastPreviewInset, metrics.gap);
    const Rect area =
        Rect::fromEdges(pane.minX() + inset, layout.addButton.maxY() + metrics.verticalInset + text.detailHeight,
                        pane.maxX() - inset, pane.maxY() - metrics.verticalInset);
    if (!(area.height > 0))
        return "Upgrade detail and actions do not fit in right pane " + text::describe(pane);
    if (!(area.width > 0))
        return "Upgrade preview does not fit in right pane " + text::describe(pane);

    const Size size =
        upgradePreviewSize * std::min(area.width / upgradePreviewSize.width, area.height / upgradePreviewSize.height);
    layout.previewViewport = Rect::at({area.midX() - size.width / 2, area.maxY() - size.height}, size);
    return std::nullopt;
}

}  // namespace

UpgradeLayoutMetrics::UpgradeLayoutMetrics(const UpgradeLayoutContext& context)
    : unit(context.geometry.sceneUnitsPerViewPoint),
      fontSize(unit.height * platformSizes(context.platform).font),
      minimumTarget(unit * std::max(minimumTargetSide, platformSizes(context.platform).target)),
      gap(unit.width * gapInViewPoints),
      verticalInset(unit.height * verticalInsetInViewPoints)
{
    const Rect& safeRect = context.geometry.safeRect;
    if (safeRect.isEmpty() || context.geometry.sceneFrame.isEmpty())
        fatal("Upgrade screen received invalid layout context " + text::describe(safeRect));

    leftPane = {safeRect.minX(), safeRect.minY(), leftPaneShare * (safeRect.width - gap), safeRect.height};
    rightPane = Rect::fromEdges(leftPane.maxX() + gap, safeRect.minY(), safeRect.maxX(), safeRect.maxY());
    if (leftPane.isEmpty() || rightPane.isEmpty())
        fatal("Upgrade screen cannot form two positive-width panes in " + text::describe(safeRect));
}

std::expected<UpgradeLayout, std::string> UpgradeLayout::make(const UpgradeLayoutMetrics& metrics,
                                                              const UpgradeTextSizes& text, double listOffset)
{
    if (const Misfit misfit = checkPaneWidths(metrics, text))
        return std::unexpected(*misfit);

    UpgradeLayout layout;
    layout.leftPane = metrics.leftPane;
    layout.rightPane = metrics.rightPane;
    layout.rowHeight = metrics.rowHeight();
    layout.divider = Rect::centered({metrics.leftPane.maxX() + metrics.gap / 2, metrics.leftPane.midY()},
                                    {std::max(1.0, metrics.unit.width), metrics.leftPane.height});
    layoutHeader(layout, metrics, text);
    if (const Misfit misfit = layoutList(layout, metrics, listOffset))
        return std::unexpected(*misfit);
    if (const Misfit misfit = layoutDetail(layout, metrics, text))
        return std::unexpected(*misfit);
    return layout;
}

Rect UpgradeLayout::rowRect(UpgradeTrack track) const
{
    const double top = listOffset + listViewport.maxY() - rowHeight * static_cast<int>(track);
    return {listViewport.minX(), top - rowHeight, listViewport.width, rowHeight};
}

double UpgradeLayout::listOffsetRevealing(UpgradeTrack track, double offset) const
{
    const double offsetWithRowAtTop = rowHeight * static_cast<int>(track);
    const double offsetWithRowAtBottom = offsetWithRowAtTop - (listViewport.height - rowHeight);
    return clampedListOffset(std::clamp(offset, offsetWithRowAtBottom, offsetWithRowAtTop));
}

}  // namespace vxm
