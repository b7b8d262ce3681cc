#pragma once

#include "Platform/graphics/painter/DrawList.h"
#include "Platform/graphics/painter/DrawOrder.h"
#include "Platform/graphics/painter/GlyphAtlas.h"
#include "Platform/graphics/painter/TextureCache.h"

namespace vxm {
class EmitterNode;
class FloorNode;
class LabelNode;
class SpriteNode;
}  // namespace vxm

namespace vxm::painter {

/// Turns nodes into triangles, uploading the images and glyphs that they need.
class NodeMesher {
public:
    NodeMesher(DrawList& list, TextureCache& textures, GlyphAtlas& glyphs);

    /// Any node but an effect node.
    void add(const DrawItem& item);
    /// An effect node, whose children have been painted into `picture`, which covers `area` of the target.
    void addEffect(const DrawItem& item, const gl::Texture& picture, gl::PixelRect area);

private:
    void addSprite(const SpriteNode& sprite, const DrawItem& item);
    void addSlices(const SpriteNode& sprite, Quad quad, const Material& material);
    void addFloor(const FloorNode& floor, const DrawItem& item);
    void addLabel(const LabelNode& label, const DrawItem& item);
    void addParticles(const EmitterNode& emitter, const DrawItem& item);

    DrawList& list_;
    TextureCache& textures_;
    GlyphAtlas& glyphs_;
};

}  // namespace vxm::painter
