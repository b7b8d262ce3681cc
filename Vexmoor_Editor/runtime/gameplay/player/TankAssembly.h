#pragma once

#include "Vexmoor_Editor/runtime/gameplay/player/TankAssemblyParticle.h"

#include <vector>

namespace vxm {

enum class TankAssemblyPhase { hidden, assembling, complete };

/// Builds the tank out of its pixels as an attempt begins, and takes it apart again at the exit.
class TankAssembly {
public:
    static constexpr double hiddenDuration = 1;
    static constexpr double flightDuration = 1;

    /// Hides the tank. The container's children are placed in the world's coordinates.
    TankAssembly(const PreparedGameplayAssets& assets, SpriteNode& tank, NodePtr container);

    TankAssemblyPhase phase() const { return phase_; }
    bool isComplete() const { return phase_ == TankAssemblyPhase::complete; }

    /// Not once it is complete.
    void advanceAssembly(double elapsed, Size visibleSize);

    void beginDisassembly(Size visibleSize);
    /// True once, when the last particle has left.
    bool advanceDisassembly(double elapsed);

    void clearPresentation();

private:
    void configureParticles(Size visibleSize);
    void placeParticles(double progress) const;

    const PreparedGameplayAssets& assets_;
    SpriteNode& tank_;
    NodePtr container_;
    std::vector<TankAssemblyParticle> particles_;
    TankAssemblyPhase phase_ = TankAssemblyPhase::hidden;
    double assemblyElapsedTime_ = 0;
    /// Only while the tank comes apart.
    std::optional<double> disassemblyElapsedTime_;
};

}  // namespace vxm
