#include "Vexmoor_Editor/runtime/effects/EnemyBeamGeometry.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

namespace vxm {
namespace {

constexpr double staggerViewportFraction = 0.125;
constexpr double staggerRows = 8;

}  // namespace

EnemyBeamGeometry::EnemyBeamGeometry(Point destination, Rect viewport, Size targetSize, Size gridSize, double rotation)
    : destination(destination), viewport(viewport), targetSize(targetSize), gridSize(gridSize), rotation(rotation)
{
    require(destination.isFinite() && viewport.isFinite() && !viewport.isEmpty() && isFinitePositive(targetSize) &&
                isFinitePositive(gridSize) && std::isfinite(rotation),
            "Enemy beam geometry requires finite positive bounds");

    const double rowHeight = targetSize.height / gridSize.height;
    maximumStagger = std::min(viewport.height * staggerViewportFraction, staggerRows * rowHeight);
    sourceY = viewport.maxY() - rowHeight / 2;

    const double cosine = std::abs(std::cos(rotation));
    const double sine = std::abs(std::sin(rotation));
    const double halfWidth = (targetSize.width * cosine + targetSize.height * sine) / 2;
    const double halfHeight = (targetSize.width * sine + targetSize.height * cosine) / 2;
    const double minY = std::min(sourceY - maximumStagger - rowHeight / 2, destination.y - halfHeight);
    const double maxY = std::max(destination.y + halfHeight, sourceY + rowHeight / 2);
    proxyBounds = {destination.x - halfWidth, minY, 2 * halfWidth, maxY - minY};
    if (!proxyBounds.isFinite() || proxyBounds.isEmpty())
        fatal("Enemy beam geometry produced invalid proxy bounds " + text::describe(proxyBounds));
}

}  // namespace vxm
