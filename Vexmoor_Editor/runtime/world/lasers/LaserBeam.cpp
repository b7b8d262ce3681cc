#include "Vexmoor_Editor/runtime/world/lasers/LaserBeam.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/ai/navigation/EnemyWorldContext.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

constexpr double segmentZ = 1;
constexpr std::uint64_t variationCount = 8;

}  // namespace

LaserBeam::LaserBeam(const WorldContext& context, const MapLaserConnection& connection)
    : connection_(connection),
      hash_(laserVariationHash(connection)),
      rect_(laserBeamRect(context.grid, connection)),
      node_(addSolidRect(*context.layers.mapNode, rect_, BodyMasks::untouchable))
{
    const auto* assets = context.tileAssets<PreparedLaserAssets>(connection.first.tileID);
    if (!assets)
        fatal(fmt::format("Prepared campaign is missing laser assets for tile {}", connection.first.tileID));

    const bool isVertical = connection.orientation == MapLaserConnection::Orientation::vertical;
    const TexturePtr& texture = isVertical ? assets->vertical : assets->horizontal;
    const Rect source = texture->textureRect();
    const auto count = static_cast<double>(connection.interiorCells.size());
    const auto variation = static_cast<double>(hash_ % variationCount);
    for (const MapCell cell : connection.interiorCells) {
        const auto sprite = context.addCellSprite(*context.layers.mapGameplayEffectContainer, texture, cell);
        sprite->setZPosition(segmentZ);
        sprite->setShader(context.campaign.shaders.laser);
        sprite->setAttribute("a_laser_time", 0.0);
        sprite->setAttribute("a_laser_texture_rect", source.x, source.y, source.width, source.height);
        sprite->setAttribute("a_laser_segment", static_cast<double>(sprites_.size()), count, isVertical, variation);
        sprites_.push_back(sprite);
    }
}

bool LaserBeam::setRemainingTime(double remaining)
{
    remaining_ = remaining;
    if (isActive_ == (remaining <= 0))
        return false;
    isActive_ = !isActive_;
    (isActive_ ? BodyMasks::laserBeam : BodyMasks::untouchable).applyTo(*node_->physicsBody());
    return true;
}

void LaserBeam::present(double time)
{
    const LaserSegmentPresentation presentation = laserSegmentPresentation(remaining_, laserZapFrame(hash_, time));
    if (presentation != shown_)
        show(presentation);
    if (presentation.phase == LaserSegmentPhase::absent)
        return;
    for (const auto& sprite : sprites_)
        sprite->setAttribute("a_laser_time", time);
}

void LaserBeam::show(const LaserSegmentPresentation& presentation)
{
    shown_ = presentation;
    const ShaderValue value{static_cast<float>(presentation.phase), static_cast<float>(presentation.frame),
                            static_cast<float>(presentation.zapFrame ? *presentation.zapFrame + 1 : 0), 0};
    for (const auto& sprite : sprites_) {
        sprite->setAttribute("a_laser_presentation", value);
        sprite->setAlpha(presentation.phase == LaserSegmentPhase::absent ? 0 : 1);
    }
}

}  // namespace vxm
