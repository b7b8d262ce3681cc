#pragma once

#include "Platform/graphics/GaussianBlur.h"
#include "Platform/graphics/Triangles.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/renderer/passes/WorkArea.h"

namespace vxm {

/// Turns the tank's line of sight, and a reveal in progress, into masks. Polygons are drawn again only when they or
/// the camera have changed.
class SightMasks {
public:
    struct Textures {
        /// 1 where content is shown, at the render scale.
        const gl::Texture& hard;
        const gl::Texture& soft;
        /// The light on a reveal's front, in green; null without a reveal.
        const gl::Texture* revealEdge;
    };

    SightMasks();

    /// The textures hold until the next call.
    Textures draw(const GameplayLineOfSightState& sight, const WorkArea& area);
    void releaseTargets();

private:
    /// What the hard mask and its blur were drawn for.
    struct TerrainLineOfSightMaskCacheKey {
        std::uint64_t revision;
        Point worldOrigin;
        PixelSize size;
        float sigma;

        bool operator==(const TerrainLineOfSightMaskCacheKey&) const = default;
    };

    /// What a reveal's two polygons were drawn for.
    struct VisibilityRevealBaselineCacheKey {
        std::uint64_t revision;
        Point worldOrigin;
        PixelSize size;

        bool operator==(const VisibilityRevealBaselineCacheKey&) const = default;
    };

    void drawPolygon(const std::vector<Point>& polygon, Point origin, const WorkArea& area, const gl::Surface& mask);
    void drawReveal(const GameplayVisibilityRevealState& reveal, const WorkArea& area);

    gl::Program fill_;
    gl::Triangles fan_;
    std::vector<gl::Float2> vertices_;
    gl::FullScreenPass revealPass_;
    gl::FullScreenPass revealMaskPass_;
    gl::GaussianBlur feather_{gl::Format::r8};

    gl::RenderTarget hard_{gl::Format::r8};
    std::optional<TerrainLineOfSightMaskCacheKey> hardKey_;
    /// Absent while the blur holds a reveal's mask.
    std::optional<TerrainLineOfSightMaskCacheKey> softKey_;

    gl::RenderTarget previous_{gl::Format::r8};
    gl::RenderTarget revealed_{gl::Format::r8};
    std::optional<VisibilityRevealBaselineCacheKey> baselineKey_;
    gl::RenderTarget reveal_;
    gl::RenderTarget revealHard_{gl::Format::r8};
};

}  // namespace vxm
