#pragma once

#include "Platform/graphics/DirtyClear.h"
#include "Platform/graphics/ScenePainter.h"
#include "Vexmoor_Editor/presentation/renderer/Drawable.h"
#include "Vexmoor_Editor/presentation/renderer/passes/BloomStage.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GlitchRows.h"
#include "Vexmoor_Editor/presentation/renderer/passes/SightMasks.h"

#include <optional>
#include <tuple>

namespace vxm {

/// Makes the gameplay picture: paints terrain, content and motifs apart, hides and darkens what the tank cannot see,
/// and adds the grade, the glows, the grain and the hit glitch.
class GameplayChain {
public:
    explicit GameplayChain(ScenePainter& painter);

    void draw(const FrameDescription& frame, const gl::Surface& destination);
    void releaseTargets();

    /// Pixels to a point of the last frame's terrain layer.
    double terrainScale() const { return terrainScale_; }

    /// Whether the picture that only a hit draws is made, so that a hit costs its first frame no more than the next.
    bool holdsHitTargets() const { return graded_.isAllocated(); }

private:
    /// A layer, and where it is sampled for a place in the others (see `GameplayLayers::terrainMapping`).
    struct Terrain {
        const gl::Texture& texture;
        gl::Float4 mapping{1, 1, 0, 0};
    };

    /// What the passes after the painting work from.
    struct Source {
        const WorkArea& area;
        Terrain terrain;
        const gl::Texture& content;
        const gl::Texture* emissive;
        GamePostProcess postProcess;
        /// Where the content is blank, when that is known.
        std::optional<GameplayLayers::ContentBlocks> blank;
    };

    Terrain paintTerrain(const ScenePresentation& presentation, const WorkArea& area);
    /// At one pixel to a point, aligned to whole points of the world; nothing when that would change the picture.
    std::optional<Terrain> paintCoarseTerrain(const Scene& terrain, const WorkArea& area);
    /// The layer, and where it is blank when it is cleared to nothing.
    std::pair<const gl::Texture&, std::optional<GameplayLayers::ContentBlocks>> paintContent(
        const FrameDescription& frame, const WorkArea& area);
    /// Uploads a map of the content layer's blocks that this frame painted; nothing when it painted all of them.
    std::optional<GameplayLayers::ContentBlocks> mapBlankContent(PixelSize layer);
    const gl::Texture* paintEmissive(const Scene& content, const WorkArea& area);

    /// Absent without a line of sight.
    std::optional<SightMasks::Textures> drawMasks(const std::optional<GameplayLineOfSightState>& sight,
                                                  const WorkArea& area);
    void warmUp(Source source, const gl::Surface& destination);
    void process(const Source& source, const std::optional<SightMasks::Textures>& masks,
                 const gl::Surface& destination);
    /// What the light gathers, blurred: the soft mask, the core glow and the wide glow, each white or transparent
    /// where the frame has none.
    struct Blurred {
        gl::TextureRegion soft;
        gl::TextureRegion coreGlow;
        gl::TextureRegion wideGlow;
    };

    /// `masks` is null without a line of sight.
    Blurred blur(const GameplayLayers& layers, const SightMasks::Textures* masks, const WorkArea& area);
    /// Gathers the blurred pictures and a reveal's front into the light.
    void gatherLight(const GameplayLayers& layers, const SightMasks::Textures* masks, const WorkArea& area);
    /// `viewport` is the one bound, in the pixels of the surface.
    void composite(const Source& source, const GameplayLayers& layers, const Rect& sourceRect, float scanlineDepth,
                   const gl::PixelRect& viewport);
    void present(const Source& source, const gl::PixelRect& viewport);

    ScenePainter& painter_;
    gl::Texture transparent_;
    gl::Texture white_;
    std::vector<gl::Texture> grain_;

    /// By whether the outer glow, then a reveal, is lit.
    std::array<std::array<gl::FullScreenPass, 2>, 2> lightPasses_;
    gl::FullScreenPass compositePass_;
    gl::FullScreenPass emissiveCompositePass_;
    /// For the graded picture, which has no scanlines.
    gl::FullScreenPass gradedCompositePass_;
    gl::FullScreenPass gradedEmissiveCompositePass_;
    gl::FullScreenPass presentationPass_;
    gl::FullScreenPass glitchPass_;
    SightMasks masks_;
    BloomStage coreBloom_;
    BloomStage wideBloom_;
    gl::BlurSheet sheet_;
    /// What the soft mask in the sheet shows; absent when it shows nothing that holds.
    std::optional<SightMasks::TerrainLineOfSightMaskCacheKey> featherKey_;
    GlitchRows glitchRows_;
    bool isWarm_ = false;

    gl::RenderTarget terrain_;
    gl::RenderTarget coarseTerrain_;
    double terrainScale_ = 0;
    gl::RenderTarget content_;
    gl::DirtyClear contentClear_;
    /// The blocks of the content that the last two frames painted, in turn, so that a frame's upload does not wait
    /// for the frame before to be drawn.
    std::array<std::optional<gl::Texture>, 2> contentBlocks_;
    std::size_t contentBlocksIndex_ = 0;
    std::vector<std::uint8_t> contentBlockTexels_;
    gl::RenderTarget emissive_;
    gl::RenderTarget light_;
    gl::RenderTarget graded_;
};

}  // namespace vxm
