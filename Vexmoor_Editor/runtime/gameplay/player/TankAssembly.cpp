#include "Vexmoor_Editor/runtime/gameplay/player/TankAssembly.h"

#include "Platform/base/Fatal.h"

namespace vxm {

TankAssembly::TankAssembly(const PreparedGameplayAssets& assets, SpriteNode& tank, NodePtr container)
    : assets_(assets), tank_(tank), container_(std::move(container))
{
    require(container_->children().empty(), "Player tank assembly was installed more than once");
    container_->setHidden(true);
    tank_.setAlpha(0);
}

void TankAssembly::advanceAssembly(double elapsed, Size visibleSize)
{
    assemblyElapsedTime_ += elapsed;
    const double progress = (assemblyElapsedTime_ - hiddenDuration) / flightDuration;
    if (progress >= 1) {
        phase_ = TankAssemblyPhase::complete;
        tank_.setAlpha(1);
        clearPresentation();
    } else if (progress > 0) {
        if (phase_ == TankAssemblyPhase::hidden)
            configureParticles(visibleSize);
        phase_ = TankAssemblyPhase::assembling;
        placeParticles(progress);
    }
}

void TankAssembly::beginDisassembly(Size visibleSize)
{
    require(!disassemblyElapsedTime_, "Level completion disassembly began more than once");
    require(isComplete(), "Level completion disassembly requires an assembled player tank");
    configureParticles(visibleSize);
    placeParticles(1);
    tank_.setAlpha(0);
    disassemblyElapsedTime_ = 0;
}

bool TankAssembly::advanceDisassembly(double elapsed)
{
    if (!disassemblyElapsedTime_)
        return false;
    *disassemblyElapsedTime_ += elapsed;
    if (*disassemblyElapsedTime_ < flightDuration) {
        placeParticles(1 - *disassemblyElapsedTime_ / flightDuration);
        return false;
    }
    disassemblyElapsedTime_.reset();
    clearPresentation();
    return true;
}

void TankAssembly::clearPresentation()
{
    container_->removeAllChildren();
    container_->setHidden(true);
    particles_.clear();
}

void TankAssembly::configureParticles(Size visibleSize)
{
    require(particles_.empty(), "Player tank assembly particles were configured in an invalid state");
    require(!visibleSize.isEmpty(), "Player tank assembly requires a valid gameplay viewport");
    for (const TankTexturePixel& pixel : assets_.tankPixels) {
        particles_.emplace_back(pixel, particles_.size(), tank_, visibleSize);
        container_->addChild(particles_.back().node());
    }
    container_->setHidden(false);
}

void TankAssembly::placeParticles(double progress) const
{
    for (const TankAssemblyParticle& particle : particles_)
        particle.place(progress);
}

}  // namespace vxm
