#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/base/Utility.h"
#include "Platform/scene/Scene.h"

#include <fmt/format.h>

namespace vxm {
namespace {

using text::describe;

Size usableSize(const PresentationMetrics& metrics)
{
    const PresentationInsets& insets = metrics.safeAreaInsets;
    return {metrics.viewSize.width - insets.left - insets.right, metrics.viewSize.height - insets.top - insets.bottom};
}

}  // namespace

PresentationInsets::PresentationInsets(double top, double left, double bottom, double right)
    : top(top), left(left), bottom(bottom), right(right)
{
    for (const double inset : {top, left, bottom, right})
        require(std::isfinite(inset) && inset >= 0, "Presentation insets must be finite and nonnegative");
}

PresentationMetrics::PresentationMetrics(Size viewSize, Size drawableSize, PresentationInsets safeAreaInsets)
    : viewSize(viewSize), drawableSize(drawableSize), safeAreaInsets(safeAreaInsets)
{
    require(isFinitePositive(viewSize) && isFinitePositive(drawableSize) &&
                safeAreaInsets.left + safeAreaInsets.right < viewSize.width &&
                safeAreaInsets.top + safeAreaInsets.bottom < viewSize.height,
            "Presentation metrics require finite positive sizes and a nonempty safe area");
}

PresentationSceneGeometry::PresentationSceneGeometry(const Scene& scene, const PresentationMetrics& metrics)
    : viewSize(metrics.viewSize)
{
    const Size size = scene.size();
    const Point anchor = scene.anchorPoint();
    require(isFinitePositive(size) && anchor.isFinite(),
            "Scene geometry requires a finite positive scene size and anchor point");

    const PresentationInsets& insets = metrics.safeAreaInsets;
    const double xScale = size.width / viewSize.width;
    const double yScale = size.height / viewSize.height;
    sceneFrame = Rect::at({-anchor.x * size.width, -anchor.y * size.height}, size);
    safeRect = {sceneFrame.minX() + xScale * insets.left, sceneFrame.minY() + yScale * insets.bottom,
                size.width - xScale * (insets.left + insets.right),
                size.height - yScale * (insets.top + insets.bottom)};
    sceneUnitsPerViewPoint = {xScale, yScale};
}

Size referenceResolution(Size presentationSize, double multiplier)
{
    const double shortSide = std::min(presentationSize.width, presentationSize.height);
    if (!(shortSide > 0 && std::isfinite(multiplier) && multiplier > 0)) {
        fatal(fmt::format("Reference resolution received invalid presentation size {} or multiplier {}",
                          describe(presentationSize), describe(multiplier)));
    }
    const Size scaled = presentationSize * (multiplier * referenceShortSide / shortSide);
    return {std::round(scaled.width), std::round(scaled.height)};
}

std::string PresentationGeometryViolation::description() const
{
    const Overloaded words{
        [](const UsableWidth& width) {
            return fmt::format("usable width {}pt is below {}pt", describe(width.actual), describe(width.minimum));
        },
        [](const UsableHeight& height) {
            return fmt::format("usable height {}pt is below {}pt", describe(height.actual), describe(height.minimum));
        },
        [](const RequiresLandscape& shape) {
            return fmt::format("usable size {}x{}pt is not landscape", describe(shape.actualSize.width),
                               describe(shape.actualSize.height));
        },
        [](const UnsupportedAspectRatio& ratio) {
            return fmt::format("usable aspect ratio {} is outside {}...{}", describe(ratio.actual),
                               describe(ratio.supported.lower), describe(ratio.supported.upper));
        }};
    return std::visit(words, reason);
}

PresentationGeometryProfile PresentationGeometryProfile::editorPlaytest()
{
    return {"editor-playtest", {1280, 720}, {1280, 720}, {16.0 / 9, 16.0 / 9}};
}

PresentationGeometryAdmission PresentationGeometryProfile::admit(const PresentationMetrics& metrics) const
{
    using Violation = PresentationGeometryViolation;
    const Size usable = usableSize(metrics);
    const double ratio = usable.width / usable.height;

    std::vector<Violation> violations;
    if (usable.width < minimumUsableSize.width)
        violations.push_back({Violation::UsableWidth{usable.width, minimumUsableSize.width}});
    if (usable.height < minimumUsableSize.height)
        violations.push_back({Violation::UsableHeight{usable.height, minimumUsableSize.height}});
    if (usable.width <= usable.height)
        violations.push_back({Violation::RequiresLandscape{usable}});
    if (!(ratio >= supportedAspectRatio.lower && ratio <= supportedAspectRatio.upper))
        violations.push_back({Violation::UnsupportedAspectRatio{ratio, supportedAspectRatio}});

    if (!violations.empty())
        return PresentationGeometryRejection{*this, metrics, std::move(violations)};
    const Point origin{metrics.safeAreaInsets.left, metrics.safeAreaInsets.bottom};
    return PresentationGeometrySnapshot{*this, metrics, Rect::at(origin, usable), ratio};
}

GameplayPixelGrid::GameplayPixelGrid(Size drawableSize, double targetShortSide) : drawableSize(drawableSize)
{
    const auto [width, height] = drawableSize;
    const bool isWhole = width == std::floor(width) && height == std::floor(height);
    if (!(isFinitePositive(drawableSize) && isWhole && std::isfinite(targetShortSide) && targetShortSide > 0)) {
        fatal(fmt::format("Gameplay pixel grid received invalid drawable size {} or target short side {}",
                          describe(drawableSize), describe(targetShortSide)));
    }

    scale = std::max(static_cast<int>(std::round(std::min(width, height) / targetShortSide)), 1);
    logicalSize = {std::floor(width / scale), std::floor(height / scale)};
    if (logicalSize.isEmpty()) {
        fatal(fmt::format("Gameplay pixel grid produced an empty logical size for drawable {} at scale {}",
                          describe(drawableSize), scale));
    }
    contentSize = logicalSize * scale;
    letterboxOffset = {std::floor((width - contentSize.width) / 2), std::floor((height - contentSize.height) / 2)};
}

}  // namespace vxm
