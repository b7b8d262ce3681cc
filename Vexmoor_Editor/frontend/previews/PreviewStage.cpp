#include "Vexmoor_Editor/frontend/previews/PreviewStage.h"

#include "Platform/scene/CropNode.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"

namespace vxm {
namespace {

constexpr Color backdropColor{0.005, 0.025, 0.015};
constexpr double backdropZPosition = -100;
constexpr double shooterZPosition = 11;

}  // namespace

ProjectileFlight PreviewStage::flightLeavingAt(double startTime, Point origin, Point target)
{
    return {origin, target, startTime, startTime + distance(origin, target) / shotSpeed};
}

ProjectileFlight PreviewStage::flightArrivingAt(double impactTime, Point origin, Point target)
{
    return {origin, target, impactTime - distance(origin, target) / shotSpeed, impactTime};
}

PreviewStage::PreviewStage(std::string namePrefix, std::string context, Cropping cropping)
    : namePrefix_(std::move(namePrefix)), context_(std::move(context))
{
    const auto backdrop = root_->add<SpriteNode>(backdropColor, upgradePreviewSize);
    backdrop->setName(name("Backdrop"));
    backdrop->setZPosition(backdropZPosition);
    if (cropping == Cropping::toInterior) {
        content_ = root_->add<CropNode>(upgradePreviewContentRect);
        content_->setName(name("ActionCrop"));
    }
}

std::shared_ptr<SpriteNode> PreviewStage::addSprite(std::string_view role, TexturePtr texture, Size size,
                                                    Point position, double zPosition)
{
    auto sprite = content_->add<SpriteNode>(std::move(texture), size);
    sprite->setName(name(role));
    sprite->setPosition(position);
    sprite->setZPosition(zPosition);
    return sprite;
}

std::shared_ptr<SpriteNode> PreviewStage::addActor(std::string_view role, TexturePtr texture, Point position,
                                                   double rotation)
{
    auto actor = addSprite(role, std::move(texture), tankSize, position, 0);
    actor->setZRotation(rotation);
    return actor;
}

void PreviewStage::addShooter(std::string_view role, TexturePtr texture)
{
    addActor(role, std::move(texture), shooterPosition, facingRight)->setZPosition(shooterZPosition);
}

void StagedUpgradePreview::render(double loopTime)
{
    UpgradePreviewTimeline::requireLoopTime(loopTime, stage_.context());
    pose(loopTime);
}

}  // namespace vxm
