#include "Vexmoor_Editor/presentation/contract/GameplayRasterGeometry.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"

#include <fmt/format.h>

namespace vxm {
namespace {

/// In points.
constexpr float coreBloomSigma = 1.75F;
constexpr float wideBloomSigma = 12;

GameplayRasterLevel rasterLevel(Size visibleSize, int wholeScale, float sigma)
{
    const double scale = wholeScale;
    const double overscan = GamePostProcess::bloomOverscan * scale;
    return {{scale, scale},
            GamePostProcess::sceneSize(visibleSize) * scale,
            Rect::at({overscan, overscan}, visibleSize * scale),
            sigma * static_cast<float>(wholeScale)};
}

std::optional<GameplayRasterLevel> bloomLevel(BloomResolution resolution, Size visibleSize, int renderScale,
                                              float sigma)
{
    if (resolution == BloomResolution::off)
        return std::nullopt;
    const int divisor = resolution == BloomResolution::quarter ? 4 : resolution == BloomResolution::half ? 2 : 1;
    return rasterLevel(visibleSize, std::max(renderScale / divisor, 1), sigma);
}

}  // namespace

GameplayRasterGeometry gameplayRasterGeometry(const GameplayPixelGrid& pixelGrid,
                                              const RenderQualityConfiguration& configuration)
{
    require(configuration.coreBloomResolution != BloomResolution::quarter,
            "Gameplay raster geometry does not support quarter-resolution inner glow");
    const int scale = configuration.geometryResolution.rasterScale(pixelGrid.scale);
    const Size visibleSize = pixelGrid.logicalSize;
    const GameplayRasterLevel base = rasterLevel(visibleSize, scale, 0);
    const double margin = GamePostProcess::glitchPaddingPixels(scale);
    const Rect graded = base.visibleRect.inset(-margin, -margin);

    return {.pixelGrid = pixelGrid,
            .visibleSize = visibleSize,
            .sceneSize = GamePostProcess::sceneSize(visibleSize),
            .outputSize = pixelGrid.drawableSize,
            .geometryDivisor = pixelGrid.scale / scale,
            .visiblePixelSize = base.visibleRect.size(),
            .rasterScale = base.scale,
            .sourceSize = base.textureSize,
            .sceneViewport = Rect::at({}, base.textureSize),
            .gradedSize = graded.size(),
            .gradedVisibleRect = Rect::at({margin, margin}, base.visibleRect.size()),
            .gradedSourceRect = graded,
            .baseLevel = base,
            .coreBloomLevel = bloomLevel(configuration.coreBloomResolution, visibleSize, scale, coreBloomSigma),
            .wideBloomLevel = bloomLevel(configuration.wideBloomResolution, visibleSize, scale, wideBloomSigma)};
}

Rect GameplayRasterGeometry::sourceSampleRect(Size levelScale, Point subpixelOffset) const
{
    return {(sceneViewport.minX() + subpixelOffset.x * rasterScale.width / levelScale.width) / sourceSize.width,
            (sceneViewport.minY() - subpixelOffset.y * rasterScale.height / levelScale.height) / sourceSize.height,
            sceneViewport.width / sourceSize.width, sceneViewport.height / sourceSize.height};
}

GameplayCameraRasterAlignment gameplayCameraRasterAlignment(Point translation, Size scale, Size sceneSize,
                                                            Point anchorPoint)
{
    using text::describe;
    if (!(translation.isFinite() && scale.isFinite() && !scale.isEmpty() && sceneSize.isFinite() &&
          anchorPoint.isFinite())) {
        fatal(fmt::format(
            "Gameplay camera raster alignment received invalid translation {}, scale {}, scene size {}, or anchor {}",
            describe(translation), describe(scale), describe(sceneSize), describe(anchorPoint)));
    }
    const Point anchor{scale.width * sceneSize.width * anchorPoint.x, scale.height * sceneSize.height * anchorPoint.y};
    const Point exact{translation.x * scale.width + anchor.x, translation.y * scale.height + anchor.y};
    const Point whole{std::round(exact.x), std::round(exact.y)};
    return {{(whole.x - anchor.x) / scale.width, (whole.y - anchor.y) / scale.height},
            {exact.x - whole.x, exact.y - whole.y},
            scale};
}

}  // namespace vxm
