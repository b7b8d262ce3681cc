#include "Vexmoor_Editor/frontend/menus/WordmarkNode.h"

#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr double rasterScale = CRTScene::referenceMultiplier;
/// A pixel's least width over its height.
constexpr double pixelAspect = 0.75;

constexpr double firstRowTime = 0.2;
constexpr double rowInterval = 0.1;
constexpr double stageInterval = 0.06;

double snapped(double coordinate)
{
    return std::round(rasterScale * coordinate) / rasterScale;
}

}  // namespace

WordmarkNode::WordmarkNode(const StartMenuWordmark& wordmark)
    : columnCount_(static_cast<double>(wordmark.width())), stageTextures_(wordmark.makeWordmarkStageTextures())
{
    for (const auto& stages : stageTextures_) {
        auto sprite = add<SpriteNode>(stages.front());
        sprite->setName(fmt::format("start-menu-wordmark-{}", rowSprites_.size()));
        sprite->setAnchorPoint({0, 1});
        sprite->setZPosition(2);
        rowSprites_.push_back(std::move(sprite));
    }
}

Size WordmarkNode::pixelSize(Size band) const
{
    const double widest = rasterScale * band.width / columnCount_;
    const double tallest = rasterScale * band.height / (2 * static_cast<double>(rowSprites_.size()));
    if (widest >= 1 && tallest >= 1) {
        const double width = std::floor(widest);
        return {width, std::min(std::floor(tallest), std::round(width / pixelAspect))};
    }

    const double height = std::min(tallest, widest / pixelAspect);
    return {height * pixelAspect, height};
}

void WordmarkNode::layout(const Rect& band)
{
    const Size pixel = pixelSize(band.size());
    const Size row{pixel.width * columnCount_ / rasterScale, 2 * pixel.height / rasterScale};
    const double spareHeight = std::max(band.height - static_cast<double>(rowSprites_.size()) * row.height, 0.0);

    Point topLeft{snapped(band.midX() - row.width / 2), snapped(band.maxY() - std::floor(spareHeight / 2))};
    for (const auto& sprite : rowSprites_) {
        sprite->setSize(row);
        sprite->setPosition(topLeft);
        topLeft.y -= row.height;
    }
}

void WordmarkNode::reveal(double bootElapsed)
{
    for (std::size_t row = 0; row < rowSprites_.size(); ++row) {
        const double start = firstRowTime + rowInterval * static_cast<double>(rowSprites_.size() - 1 - row);
        SpriteNode& sprite = *rowSprites_[row];
        sprite.setHidden(bootElapsed < start);
        if (sprite.isHidden())
            continue;
        const double stage = std::min((bootElapsed - start) / stageInterval, StartMenuWordmark::stageCount - 1.0);
        sprite.setTexture(stageTextures_[row][static_cast<std::size_t>(stage)]);
    }
}

}  // namespace vxm
