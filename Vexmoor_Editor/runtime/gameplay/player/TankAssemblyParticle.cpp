#include "Vexmoor_Editor/runtime/gameplay/player/TankAssemblyParticle.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Numbers.h"
#include "Platform/base/SplitMix.h"

namespace vxm {
namespace {

constexpr double maximumBend = 24;
constexpr double maximumDelay = 0.18;

/// Six values from 0 to 1.
std::array<double, 6> variations(const TankTexturePixel& pixel, std::size_t index)
{
    constexpr std::uint64_t mask = 0xFFFFFF;
    std::uint64_t key = static_cast<std::uint64_t>(pixel.column) * 257 + index +
                        static_cast<std::uint64_t>(pixel.row) * 65537 + SplitMix::increment;
    std::array<double, 6> values{};
    for (double& value : values)
        value = static_cast<double>(SplitMix::mix(++key) & mask) / mask;
    return values;
}

/// From the view's centre to just beyond its left, right, bottom or top edge, in turn.
Vector entryOffset(std::size_t index, double along, Size visibleSize, double margin)
{
    const double sign = index % 2 == 0 ? -1 : 1;
    const auto [width, height] = visibleSize;
    if (index % 4 < 2)
        return {sign * (width / 2 + margin), along * height - height / 2};
    return {along * width - width / 2, sign * (height / 2 + margin)};
}

}  // namespace

TankAssemblyParticle::TankAssemblyParticle(const TankTexturePixel& pixel, std::size_t index, const SpriteNode& tank,
                                           Size visibleSize)
{
    const auto [along, bend, delay, amplitude, frequency, phase] = variations(pixel, index);
    const Size pixelSize{tank.size().width / pixel.width, tank.size().height / pixel.height};
    const Vector offset{(pixel.column + 0.5 - pixel.width / 2.0) * pixelSize.width,
                        (pixel.row + 0.5 - pixel.height / 2.0) * pixelSize.height};
    const double margin = 2 * std::max(pixelSize.width, pixelSize.height) + 5;

    destination_ = tank.position() + offset.rotated(tank.zRotation());
    start_ = tank.position() + entryOffset(index, along, visibleSize, margin);
    require(start_ != destination_, "Player tank assembly particle has no travel distance");
    perpendicular_ = (destination_ - start_).normalized().perpendicular();
    control_ = mix(start_, destination_, 0.5) + perpendicular_ * mix(-maximumBend, maximumBend, bend);
    delay_ = delay * maximumDelay;
    jitterAmplitude_ = mix(2.0, 5.0, amplitude);
    jitterFrequency_ = mix(2.0, 4.0, frequency);
    jitterPhase_ = 2 * pi * phase;

    node_ = std::make_shared<SpriteNode>(pixel.texture, pixelSize);
    node_->setPosition(start_);
    node_->setZRotation(tank.zRotation());
}

Point TankAssemblyParticle::position(double progress) const
{
    const double t = clamp01((progress - delay_) / (1 - delay_));
    const double eased = 1 - std::pow(1 - t, 3);
    const Point onPath = mix(mix(start_, control_, eased), mix(control_, destination_, eased), eased);
    const double jitter = (1 - t) * jitterAmplitude_ * std::sin(2 * pi * jitterFrequency_ * t + jitterPhase_);

    // Whole points from its place keep each particle on the tank's own pixel grid.
    const Vector away = onPath + perpendicular_ * jitter - destination_;
    return destination_ + Vector{std::round(away.dx), std::round(away.dy)};
}

}  // namespace vxm
