#pragma once

#include "Vexmoor_Editor/resources/SoundTypes.h"

#include <optional>

namespace vxm {

/// Turns "an enemy sees the player" into the gains of a level's two music layers, so that a glimpse does not flicker.
class GameplayMusicReducer {
public:
    enum class Phase { idle, enteringFight, fight, grace, fadingFight, fadingIdle };

    /// Spends the frame's seconds in the old phase, and only then heeds a change of `fighting`.
    GameplayMusicMix advance(double activeElapsed, bool fighting);
    /// Holds the mix for good, once the attempt has ended.
    void freeze() { isFrozen_ = true; }

    const GameplayMusicMix& mix() const { return mix_; }
    Phase phase() const { return phase_; }
    bool anyEnemySeesPlayer() const { return anyEnemySeesPlayer_; }
    bool isFrozen() const { return isFrozen_; }

private:
    void interpolate(double budget);
    void setFighting(bool fighting);
    void finishPhase();
    void enter(Phase phase, double elapsed = 0);

    GameplayMusicMix mix_ = GameplayMusicMix::idleMix();
    Phase phase_ = Phase::idle;
    GameplayMusicMix start_;
    double elapsed_ = 0;
    /// The grace period starts when the fighting stops, even if the fight layer is still coming in.
    std::optional<double> graceElapsed_;
    bool anyEnemySeesPlayer_ = false;
    bool isFrozen_ = false;
};

}  // namespace vxm
