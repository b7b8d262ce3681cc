#pragma once

#include "Platform/graphics/FullScreenPass.h"
#include "Platform/graphics/RenderTarget.h"
#include "Platform/graphics/Triangles.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/renderer/passes/WorkArea.h"

namespace vxm {

/// Turns the tank's line of sight, and a reveal in progress, into masks. Polygons are drawn again only when they or
/// the camera have changed.
class SightMasks {
public:
    /// What the hard mask was drawn for.
    struct TerrainLineOfSightMaskCacheKey {
        std::uint64_t revision;
        Point worldOrigin;
        PixelSize size;
        float sigma;

        bool operator==(const TerrainLineOfSightMaskCacheKey&) const = default;
    };

    /// What the soft mask is a blur of, by `sigma` of its pixels.
    struct Feather {
        const gl::Texture& source;
        float sigma;
        /// What the blur shows, for keeping it while that stays; absent during a reveal, which changes every frame.
        std::optional<TerrainLineOfSightMaskCacheKey> key;
    };

    struct Textures {
        /// 1 where content is shown, at the render scale.
        const gl::Texture& hard;
        Feather feather;
        /// The light on a reveal's front, in green; null without a reveal.
        const gl::Texture* revealEdge;
    };

    SightMasks();

    /// The textures hold until the next call.
    Textures draw(const GameplayLineOfSightState& sight, const WorkArea& area);
    void releaseTargets();

private:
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

    gl::RenderTarget hard_{gl::Format::r8};
    std::optional<TerrainLineOfSightMaskCacheKey> hardKey_;

    gl::RenderTarget previous_{gl::Format::r8};
    gl::RenderTarget revealed_{gl::Format::r8};
    std::optional<VisibilityRevealBaselineCacheKey> baselineKey_;
    gl::RenderTarget reveal_;
    gl::RenderTarget revealHard_{gl::Format::r8};
};

}  // namespace vxm
