#pragma once

#include "Platform/graphics/Program.h"
#include "Vexmoor_Editor/presentation/contract/GameplayRasterGeometry.h"

namespace vxm {

/// The part of the gameplay scene that can affect one frame: what is visible, and as much of the overscan as the
/// blooms and the glitch reach. Every texture of the chain covers exactly this, so all share their coordinates.
class WorkArea {
public:
    WorkArea(const GameplayRasterGeometry& geometry, Point cameraTranslation, Point anchorPoint);

    const GameplayRasterGeometry& geometry() const { return geometry_; }
    /// Pixels to a point in the scenes' own pictures.
    double renderScale() const { return geometry_.rasterScale.width; }

    /// In points.
    Size size() const { return size_; }
    PixelSize pixelSize(double scale) const;
    PixelSize pixelSize() const { return pixelSize(renderScale()); }

    /// A place in the world, in points from the area's bottom left.
    Point locate(Point worldPoint) const { return worldPoint + worldOrigin_; }
    /// A rectangle of the whole scene's picture, in pixels of the area at the render scale.
    Rect fromSource(const Rect& sourceRect) const;
    /// How far, in texture coordinates, a coarser level is shifted to keep its pixels fixed to the world.
    gl::Float2 offsetOf(const GameplayRasterLevel& level) const;

private:
    GameplayRasterGeometry geometry_;
    Point cameraTranslation_;
    Point anchorPoint_;
    /// The points of overscan that are left out on each side.
    double trim_;
    Size size_;
    Vector worldOrigin_;
};

}  // namespace vxm
