#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/presentation/contract/RenderQuality.h"

#include <optional>

namespace vxm {

/// The gameplay scene, overscan included, at one whole scale.
struct GameplayRasterLevel {
    Size scale;
    Size textureSize;
    Rect visibleRect;
    /// In the level's pixels; zero for the base level.
    float blurSigma = 0;

    bool operator==(const GameplayRasterLevel&) const = default;
};

/// Every size that the gameplay passes use. Lengths are in pixels, except the visible and the scene size.
struct GameplayRasterGeometry {
    GameplayPixelGrid pixelGrid;
    Size visibleSize;
    Size sceneSize;
    Size outputSize;
    int geometryDivisor = 1;
    Size visiblePixelSize;
    Size rasterScale;
    Size sourceSize;
    Rect sceneViewport;
    /// The visible area with the margin that the hit glitch reads.
    Size gradedSize;
    Rect gradedVisibleRect;
    Rect gradedSourceRect;
    GameplayRasterLevel baseLevel;
    std::optional<GameplayRasterLevel> coreBloomLevel;
    std::optional<GameplayRasterLevel> wideBloomLevel;

    /// The scene's viewport in unit coordinates of the source, y down, moved by a level's subpixel offset.
    Rect sourceSampleRect(Size levelScale, Point subpixelOffset) const;

    bool operator==(const GameplayRasterGeometry&) const = default;
};

GameplayRasterGeometry gameplayRasterGeometry(const GameplayPixelGrid& pixelGrid,
                                              const RenderQualityConfiguration& configuration);

/// A camera translation snapped to a raster, and what the snap left over, in pixels.
struct GameplayCameraRasterAlignment {
    Point alignedTranslation;
    Point subpixelOffset;
    Size scale;

    bool operator==(const GameplayCameraRasterAlignment&) const = default;
};

/// Snaps the translation so that the world's origin falls on a whole pixel.
GameplayCameraRasterAlignment gameplayCameraRasterAlignment(Point translation, Size scale, Size sceneSize,
                                                            Point anchorPoint);

}  // namespace vxm
