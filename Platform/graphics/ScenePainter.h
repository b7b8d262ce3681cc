#pragma once

#include "Platform/base/Color.h"
#include "Platform/base/Geometry.h"
#include "Platform/graphics/Surface.h"

#include <memory>
#include <optional>
#include <vector>

namespace vxm {

class Scene;

/// How one scene is painted.
struct PaintOptions {
    /// What the scene's rectangle is mapped to, in pixels from the target's bottom left, which it may overhang.
    /// Fractions are allowed. Nothing is drawn outside it. The whole target when absent.
    std::optional<Rect> viewport;
    /// Narrows what is drawn further, to the pixels that will be read; nodes outside it cost nothing.
    std::optional<gl::PixelRect> clip;
    /// When above zero, the scene is painted only if the picture is pixel exact for one painted this many (whole)
    /// times finer, so that sampling this one with nearest filtering at the matching place gives the finer one
    /// (see `painter::isPixelExact`): nothing is drawn when any quad is not, nor for text, shapes and effect pictures,
    /// whose pixels depend on the scale, nor inside a crop.
    double exactFor = 0;
    /// When set, the whole target is first cleared to this colour, premultiplied, rather than painted over.
    std::optional<Color> background;
    /// Outlines the scene's bodies.
    bool showsPhysics = false;
    /// Writes the draw, node and quad counts in the bottom right corner.
    bool showsStatistics = false;
    /// Raises those counts by some lines, so that scenes painted over each other keep theirs apart.
    int statisticsLine = 0;
};

/// What painting one scene took.
struct PaintStatistics {
    int drawCount = 0;
    int nodeCount = 0;
    int quadCount = 0;
    /// Whether nothing was drawn because the picture was not pixel exact.
    bool declined = false;
    /// Around every pixel of the target that painting may have changed.
    std::vector<gl::PixelRect> touched;
};

/// Draws scenes with OpenGL, in as few draw calls as their order allows.
///
/// One painter serves any number of scenes, and keeps the textures, glyphs and programs of one context, which must be
/// current whenever it is made, used or destroyed. It lets go of an image or a shader once nothing else holds it.
class ScenePainter {
public:
    ScenePainter();
    ~ScenePainter();

    /// Blends the scene, premultiplied and with y up, over what the target holds or over `PaintOptions::background`:
    /// clearing it to the scene's background is the caller's choice. Additive nodes leave the target's alpha alone.
    /// Painting does not change the scene.
    ///
    /// Sets all the state that it needs. Afterwards the target is bound with its whole viewport, blending and the
    /// scissor test are off, and no program or vertex array is bound.
    PaintStatistics paint(const Scene& scene, const gl::Surface& target, const PaintOptions& options = {});

    /// Paints the pictures of the scene's effect nodes that `paint` into a target of this size with these options
    /// will show, unless they are kept already, so that they can be drawn ahead of other work. A picture stays kept
    /// until what it shows changes. Afterwards blending and the scissor test are off, no program or vertex array is
    /// bound, and any framebuffer may be.
    void preparePictures(const Scene& scene, PixelSize targetSize, const PaintOptions& options = {});

private:
    struct Resources;

    std::unique_ptr<Resources> resources_;
};

}  // namespace vxm
