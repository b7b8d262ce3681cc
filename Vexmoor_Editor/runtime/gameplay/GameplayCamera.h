#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/runtime/world/WorldLayers.h"

#include <optional>

namespace vxm {

/// Sizes the scene for the view and moves the world under it. Play sees the exact translation; drawing sees one that is
/// snapped to whole raster pixels.
class GameplayCamera {
public:
    GameplayCamera(Scene& scene, const WorldLayers& layers) : scene_(scene), layers_(layers) {}

    Size gameplayVisibleSize() const { return visibleSize_; }
    Point exactTranslation() const { return exactTranslation_; }
    /// The visible part of the world, without the post-processing margin.
    Rect worldViewportSnapshot() const;

    // New geometry waits for an update, so that a frame never sees two.
    void receivePresentationMetrics(const PresentationMetrics& metrics) { pendingMetrics_ = metrics; }
    void setRasterScale(Size scale);
    bool hasPendingGeometry() const { return pendingMetrics_ || pendingRasterScale_; }
    void applyPendingPresentationMetrics();
    /// Also places the world for drawing.
    void applyPendingRasterScale();
    void endPresentation();

    /// Leaves the world where it is until it is placed.
    void centerOn(Point position);
    void placeWorldExactly() const { layers_.setCameraTranslation(exactTranslation_); }

private:
    Scene& scene_;
    const WorldLayers& layers_;
    Size visibleSize_;
    Point exactTranslation_;
    std::optional<PresentationMetrics> pendingMetrics_;
    std::optional<Size> pendingRasterScale_;
    std::optional<Size> rasterScale_;
};

}  // namespace vxm
