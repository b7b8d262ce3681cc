#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/resources/StartMenuWordmark.h"

namespace vxm {

/// The campaign's title art, which resolves row by row from the bottom while the terminal boots.
class WordmarkNode : public Node {
public:
    explicit WordmarkNode(const StartMenuWordmark& wordmark);

    /// Centres the art in the band, in whole raster pixels unless it is too large for that.
    void layout(const Rect& band);
    void reveal(double bootElapsed);

private:
    /// Of one pixel of the art, in raster pixels.
    Size pixelSize(Size band) const;

    double columnCount_;
    std::vector<StartMenuWordmark::StageTextures> stageTextures_;
    std::vector<std::shared_ptr<SpriteNode>> rowSprites_;
};

}  // namespace vxm
