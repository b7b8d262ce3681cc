#include "Vexmoor_Editor/frontend/previews/ShotVisual.h"

namespace vxm {
namespace {

constexpr double projectileZPosition = 10;

}  // namespace

ShotVisual::ShotVisual(PreviewStage& stage, TexturePtr bulletTexture, Color trailColor, std::vector<PreviewShot> shots,
                       std::string_view role)
    : shots_(std::move(shots)),
      projectile_(stage.addSprite(role, std::move(bulletTexture), projectileSize, {}, projectileZPosition)),
      trailPool_(stage.context(), stage.name("Trail"), trailColor, projectileZPosition - 1, stage.content())
{
}

void ShotVisual::render(double time)
{
    ProjectileFlightPose shown = shots_.front().flight.position(time);
    std::vector<ProjectileTrail::Sample> trail;
    for (const auto& [flight, trailSeed] : shots_) {
        if (const ProjectileFlightPose pose = flight.position(time); pose.isInFlight)
            shown = pose;
        const auto samples = ProjectileTrail::samples(flight, trailSeed, time);
        trail.insert(trail.end(), samples.begin(), samples.end());
    }
    projectile_->setPosition(shown.position);
    projectile_->setZRotation(shown.heading);
    projectile_->setHidden(!shown.isInFlight);
    trailPool_.apply(trail);
}

}  // namespace vxm
