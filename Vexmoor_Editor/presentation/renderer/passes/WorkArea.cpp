#include "Vexmoor_Editor/presentation/renderer/passes/WorkArea.h"

#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"

namespace vxm {
namespace {

/// In points; covers the glitch's margin and the reach of the core bloom.
constexpr double narrowOverscan = 12;

}  // namespace

WorkArea::WorkArea(const GameplayRasterGeometry& geometry, Point cameraTranslation, Point anchorPoint)
    : geometry_(geometry),
      cameraTranslation_(cameraTranslation),
      anchorPoint_(anchorPoint),
      trim_(geometry.wideBloomLevel ? 0 : GamePostProcess::bloomOverscan - narrowOverscan),
      size_{geometry.sceneSize.width - 2 * trim_, geometry.sceneSize.height - 2 * trim_},
      worldOrigin_{cameraTranslation.x + geometry.sceneSize.width * anchorPoint.x - trim_,
                   cameraTranslation.y + geometry.sceneSize.height * anchorPoint.y - trim_}
{
}

PixelSize WorkArea::pixelSize(double scale) const
{
    return wholePixels(size_ * scale);
}

Rect WorkArea::fromSource(const Rect& sourceRect) const
{
    return sourceRect.offset(Vector{-trim_, -trim_} * renderScale());
}

gl::Float2 WorkArea::offsetOf(const GameplayRasterLevel& level) const
{
    const auto alignment =
        gameplayCameraRasterAlignment(cameraTranslation_, level.scale, geometry_.sceneSize, anchorPoint_);
    const Rect sample = geometry_.sourceSampleRect(level.scale, alignment.subpixelOffset);
    return toFloats(sample.x * geometry_.sceneSize.width / size_.width,
                    -sample.y * geometry_.sceneSize.height / size_.height);
}

}  // namespace vxm
