#pragma once

#include "Platform/scene/SpriteNode.h"

namespace vxm {

/// A framed gauge that is as long as its capacity and empties from the left. Its origin is its top right corner.
class HUDBar : public Node {
public:
    /// The frame's width when there is room for it.
    static double naturalWidth(double capacity);

    /// The sprites are named after the bar, with "-frame", "-empty" and "-fill".
    HUDBar(const std::string& name, TexturePtr frameTexture, Color fillColor);

    /// A bar that would be wider than `maximumWidth` is compressed. Set the value afterwards.
    void setCapacity(double capacity, double maximumWidth);
    void setValue(double value);

private:
    std::shared_ptr<SpriteNode> frame_;
    std::shared_ptr<SpriteNode> track_;
    std::shared_ptr<SpriteNode> fill_;
    double lengthPerUnit_ = 0;
};

}  // namespace vxm
