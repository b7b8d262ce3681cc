#include "Platform/graphics/painter/NodeMesher.h"

#include "Platform/graphics/painter/ShapeMesh.h"
#include "Platform/scene/EffectNode.h"
#include "Platform/scene/EmitterNode.h"
#include "Platform/scene/FloorNode.h"
#include "Platform/scene/LabelNode.h"
#include "Platform/scene/SpriteNode.h"

#include <cmath>

namespace vxm::painter {
namespace {

gl::Filter filterOf(const Texture& texture)
{
    return texture.filtering() == TextureFiltering::linear ? gl::Filter::linear : gl::Filter::nearest;
}

/// Keeps a pixel whose centre lies on a quad's very edge from sampling the neighbouring cell of an atlas.
Rect withoutBleed(const Rect& textureRect, const Image& image)
{
    constexpr double marginInTexels = 1.0 / 128;
    return textureRect.inset(marginInTexels / image.width(), marginInTexels / image.height());
}

/// One of a nine-slice's three columns or rows, as shares of the sprite and of the texture.
struct Slice {
    double spriteStart = 0;
    double spriteLength = 0;
    double textureStart = 0;
    double textureLength = 0;
};

/// The rims shrink together when the sprite is too small for both.
std::array<Slice, 3> slices(double spriteLength, double textureLength, double centerStart, double centerEnd)
{
    const double rims = centerStart + (1 - centerEnd);
    const double scale = rims > 0 ? std::min(textureLength / spriteLength, 1 / rims) : 0;
    const double low = centerStart * scale;
    const double high = 1 - (1 - centerEnd) * scale;
    return {Slice{0, low, 0, centerStart}, Slice{low, high - low, centerStart, centerEnd - centerStart},
            Slice{high, 1 - high, centerEnd, 1 - centerEnd}};
}

/// Whether glyphs rasterised at the transform's scale can be copied to the target pixel for pixel.
bool keepsGlyphShapes(const Transform& transform)
{
    constexpr double unevennessAllowed = 0.01;
    return transform.isUpright() && std::abs(transform.a - transform.d) < unevennessAllowed * transform.a;
}

}  // namespace

NodeMesher::NodeMesher(DrawList& list, TextureCache& textures, GlyphAtlas& glyphs)
    : list_(list), textures_(textures), glyphs_(glyphs)
{
}

void NodeMesher::add(const DrawItem& item)
{
    switch (item.node->kind()) {
    case Node::Kind::sprite: return addSprite(static_cast<const SpriteNode&>(*item.node), item);
    case Node::Kind::floor: return addFloor(static_cast<const FloorNode&>(*item.node), item);
    case Node::Kind::shape: return addShape(list_, static_cast<const ShapeNode&>(*item.node), item);
    case Node::Kind::label: return addLabel(static_cast<const LabelNode&>(*item.node), item);
    case Node::Kind::emitter: return addParticles(static_cast<const EmitterNode&>(*item.node), item);
    case Node::Kind::group:
    case Node::Kind::crop:
    case Node::Kind::effect:
    case Node::Kind::tileLayer: return;
    }
}

void NodeMesher::addEffect(const DrawItem& item, const gl::Texture& picture, gl::PixelRect area)
{
    const auto& effect = static_cast<const EffectNode&>(*item.node);
    Material material{.texture = &picture, .clip = item.clip};
    if (effect.shader()) {
        material.filter = gl::Filter::linear;
        material.shaded = &effect;
        material.shadedSize = item.transform.inverted().apply(toRect(area)).size();
    }
    list_.addQuad({.rect = toRect(area), .transform = {}, .tint = makeTint(Color::white(), item.alpha)}, material);
}

void NodeMesher::addSprite(const SpriteNode& sprite, const DrawItem& item)
{
    const Texture* texture = sprite.texture().get();
    const Color color = texture ? mix(Color::white(), sprite.color(), sprite.colorBlendFactor()) : sprite.color();
    Quad quad{.rect = sprite.contentBounds().value_or(Rect{}),
              .transform = item.transform,
              .tint = makeTint(color, item.alpha, sprite.blendMode())};
    quad.isOpaque = quad.tint.back() == 1 && !sprite.shader();

    Material material{.clip = item.clip};
    if (sprite.shader()) {
        material.shaded = &sprite;
        material.shadedSize = sprite.size();
    }
    if (!texture)
        return list_.addQuad(quad, material);

    const UploadedImage& image = textures_.get(texture->image());
    material.texture = &image.texture;
    material.filter = filterOf(*texture);
    quad.isOpaque = quad.isOpaque && image.isOpaque;
    quad.image = texture->image().get();
    if (sprite.centerRect())
        return addSlices(sprite, quad, material);
    const bool isExact = sprite.shader() || texture->showsWholeImage();
    quad.textureRect = isExact ? texture->textureRect() : withoutBleed(texture->textureRect(), *texture->image());
    list_.addQuad(quad, material);
}

void NodeMesher::addSlices(const SpriteNode& sprite, Quad quad, const Material& material)
{
    const Texture& texture = *sprite.texture();
    const Rect center = *sprite.centerRect();
    const Rect whole = quad.rect;
    for (const Slice& row : slices(whole.height, texture.size().height, center.minY(), center.maxY())) {
        for (const Slice& column : slices(whole.width, texture.size().width, center.minX(), center.maxX())) {
            const Rect source{column.textureStart, row.textureStart, column.textureLength, row.textureLength};
            quad.localRect = {column.spriteStart, row.spriteStart, column.spriteLength, row.spriteLength};
            quad.rect = portion(whole, quad.localRect);
            quad.textureRect = withoutBleed(portion(texture.textureRect(), source), *texture.image());
            list_.addQuad(quad, material);
        }
    }
}

void NodeMesher::addFloor(const FloorNode& floor, const DrawItem& item)
{
    const Texture& texture = *floor.texture();
    if (texture.size().isEmpty())
        return;
    const UploadedImage& image = textures_.get(texture.image());
    const double columns = floor.area().width / texture.size().width;
    const double rows = floor.area().height / texture.size().height;
    const Quad quad{.rect = floor.area(),
                    .transform = item.transform,
                    .textureRect = {0, std::ceil(rows) - rows, columns, rows},
                    .tint = makeTint(Color::white(), item.alpha),
                    .isOpaque = image.isOpaque && item.alpha >= 1};
    list_.addQuad(
        quad, {.texture = &image.texture, .filter = filterOf(texture), .wrap = gl::Wrap::repeat, .clip = item.clip});
}

void NodeMesher::addLabel(const LabelNode& label, const DrawItem& item)
{
    const double wantedSize = label.fontSize() * item.transform.meanScale();
    if (!(wantedSize > 0))
        return;
    const double pixelSize = std::min(wantedSize, GlyphAtlas::largestPixelSize);
    const bool isSharp = pixelSize == wantedSize && keepsGlyphShapes(item.transform);
    const double pointsPerPixel = label.fontSize() / pixelSize;
    const Transform fromLayout = item.transform * Transform::translation(0, label.baseline());

    glyphs_.retain(label.font());
    Material material{.filter = isSharp ? gl::Filter::nearest : gl::Filter::linear, .clip = item.clip};
    for (const TextLayout::Glyph& glyph : label.layout().glyphs) {
        const GlyphAtlas::Entry& entry = glyphs_.glyph(*glyph.face, glyph.id, pixelSize);
        if (!entry.page)
            continue;
        Transform placement =
            fromLayout * Transform{pointsPerPixel, 0, 0, pointsPerPixel, glyph.position.x, glyph.position.y};
        if (isSharp)
            placement = Transform::translation(std::round(placement.tx), std::round(placement.ty));
        material.texture = entry.page;
        list_.addQuad({.rect = entry.rect,
                       .transform = placement,
                       .textureRect = entry.textureRect,
                       .tint = makeTint(label.colorAt(glyph.offset), item.alpha)},
                      material);
    }
}

void NodeMesher::addParticles(const EmitterNode& emitter, const DrawItem& item)
{
    const ParticleStyle& style = emitter.style();
    const Texture& texture = *style.texture;
    const Material material{
        .texture = &textures_.get(texture.image()).texture, .filter = filterOf(texture), .clip = item.clip};
    for (const EmitterNode::Particle& particle : emitter.particles()) {
        const double scale = std::max(style.scale + style.scaleSpeed * particle.age, 0.0);
        const double alpha = style.alpha + style.alphaSpeed * particle.age;
        list_.addQuad({.rect = Rect::centered(particle.position, texture.size() * scale),
                       .transform = item.transform,
                       .textureRect = texture.textureRect(),
                       .tint = makeTint(style.color, alpha * item.alpha, style.blendMode)},
                      material);
    }
}

}  // namespace vxm::painter
