#pragma once

#include "Platform/base/Color.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Shader.h"
#include "Platform/scene/Texture.h"

namespace vxm {

/// A rectangle of one colour or of a texture.
class SpriteNode : public Node, public Shaded {
public:
    SpriteNode(Color color, Size size);
    SpriteNode(TexturePtr texture, Size size);
    /// At the texture's natural size.
    explicit SpriteNode(const TexturePtr& texture);

    const TexturePtr& texture() const { return texture_; }
    /// Leaves the size as it is.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    /// Before the node's scale.
    Size size() const { return size_; }
    void setSize(Size size);
    /// The point of the rectangle, in unit coordinates, that lies on the node's origin; the centre at first.
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchorPoint);

    /// The fill without a texture; with one, the tint.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// How far the texture is multiplied by the colour: 0 (at first) not at all, 1 fully.
    double colorBlendFactor() const { return colorBlendFactor_; }
    void setColorBlendFactor(double factor) { colorBlendFactor_ = factor; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode blendMode) { blendMode_ = blendMode; }

    /// Makes a nine-slice: this part of the texture (unit coordinates from the bottom left) stretches, and the rim
    /// around it keeps one point for each pixel.
    const std::optional<Rect>& centerRect() const { return centerRect_; }
    void setCenterRect(std::optional<Rect> centerRect) { centerRect_ = centerRect; }

    std::optional<Rect> contentBounds() const override;

private:
    NodePtr copyWithoutChildren() const override;

    TexturePtr texture_;
    Size size_;
    Point anchorPoint_{0.5, 0.5};
    Color color_ = Color::white();
    double colorBlendFactor_ = 0;
    BlendMode blendMode_ = BlendMode::alpha;
    std::optional<Rect> centerRect_;
};

}  // namespace vxm
