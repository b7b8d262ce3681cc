#include "Vexmoor_Editor/runtime/overlay/HUDBar.h"

namespace vxm {
namespace {

constexpr double naturalLengthPerUnit = 4;
constexpr double frameHeight = 7;
constexpr double trackHeight = 4;
/// On the left, the right and the top; the bottom has the rest.
constexpr double border = 1;
constexpr Rect frameCenterRect{0.1, 2.0 / 11, 0.8, 8.0 / 11};
constexpr Color trackColor = Color::gray(1, 0.3);

void hangFromTopRight(SpriteNode& sprite, std::string name, double inset, double zPosition)
{
    sprite.setName(std::move(name));
    sprite.setAnchorPoint({1, 1});
    sprite.setPosition({-inset, -inset});
    sprite.setZPosition(zPosition);
}

}  // namespace

double HUDBar::naturalWidth(double capacity)
{
    return naturalLengthPerUnit * capacity + 2 * border;
}

HUDBar::HUDBar(const std::string& name, TexturePtr frameTexture, Color fillColor)
    : frame_(add<SpriteNode>(std::move(frameTexture), Size{})),
      track_(add<SpriteNode>(trackColor, Size{})),
      fill_(add<SpriteNode>(fillColor, Size{}))
{
    setName(name);
    frame_->setCenterRect(frameCenterRect);
    hangFromTopRight(*frame_, name + "-frame", 0, 100);
    hangFromTopRight(*track_, name + "-empty", border, 101);
    hangFromTopRight(*fill_, name + "-fill", border, 102);
}

void HUDBar::setCapacity(double capacity, double maximumWidth)
{
    const double length = std::max(std::min(naturalWidth(capacity), maximumWidth) - 2 * border, 0.0);
    lengthPerUnit_ = capacity > 0 ? length / capacity : 0;
    frame_->setSize({length + 2 * border, frameHeight});
    track_->setSize({length, trackHeight});
}

void HUDBar::setValue(double value)
{
    fill_->setSize({lengthPerUnit_ * std::max(value, 0.0), trackHeight});
}

}  // namespace vxm
