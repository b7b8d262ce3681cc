#include "Vexmoor_Editor/runtime/rules/GameplayMusicReducer.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vxm {

namespace {

using Phase = GameplayMusicReducer::Phase;

struct Fade {
    double duration;
    GameplayMusicMix target;
};

/// Nothing for the phases that last until the signal changes.
std::optional<Fade> fadeOf(Phase phase)
{
    switch (phase) {
    case Phase::enteringFight: return Fade{0.5, GameplayMusicMix::fightMix()};
    case Phase::grace: return Fade{3.0, GameplayMusicMix::fightMix()};
    case Phase::fadingFight: return Fade{2.0, GameplayMusicMix::silent()};
    case Phase::fadingIdle: return Fade{4.0, GameplayMusicMix::idleMix()};
    case Phase::idle:
    case Phase::fight: break;
    }
    return std::nullopt;
}

GameplayMusicMix blend(const GameplayMusicMix& from, const GameplayMusicMix& to, double progress)
{
    require(progress >= 0 && progress <= 1, "Gameplay music interpolation progress must be finite and between 0 and 1");
    return {static_cast<float>(mix(from.idle(), to.idle(), progress)),
            static_cast<float>(mix(from.fight(), to.fight(), progress))};
}

}  // namespace

GameplayMusicMix GameplayMusicReducer::advance(double activeElapsed, bool fighting)
{
    require(std::isfinite(activeElapsed) && activeElapsed >= 0,
            "Gameplay music active elapsed time must be finite and nonnegative");
    if (isFrozen_)
        return mix_;
    interpolate(activeElapsed);
    if (fighting != anyEnemySeesPlayer_)
        setFighting(fighting);
    return mix_;
}

void GameplayMusicReducer::interpolate(double budget)
{
    while (budget > 0) {
        const std::optional<Fade> fade = fadeOf(phase_);
        if (!fade)
            return;
        const double remaining = fade->duration - elapsed_;
        const double chunk = std::min(remaining, budget);
        budget -= chunk;
        elapsed_ += chunk;
        if (graceElapsed_)
            *graceElapsed_ += chunk;

        if (chunk < remaining && elapsed_ < fade->duration) {
            mix_ = blend(start_, fade->target, elapsed_ / fade->duration);
        } else {
            mix_ = fade->target;
            finishPhase();
        }
    }
}

void GameplayMusicReducer::finishPhase()
{
    if (phase_ == Phase::enteringFight)
        enter(graceElapsed_ ? Phase::grace : Phase::fight, graceElapsed_.value_or(0));
    else if (phase_ == Phase::grace)
        enter(Phase::fadingFight);
    else if (phase_ == Phase::fadingFight)
        enter(Phase::fadingIdle);
    else
        enter(Phase::idle);
}

void GameplayMusicReducer::setFighting(bool fighting)
{
    anyEnemySeesPlayer_ = fighting;
    if (phase_ == Phase::enteringFight)
        graceElapsed_ = fighting ? std::nullopt : std::optional(0.0);
    else if (phase_ == Phase::fight || phase_ == Phase::grace)
        enter(fighting ? Phase::fight : Phase::grace);
    else if (fighting)
        enter(Phase::enteringFight);
}

void GameplayMusicReducer::enter(Phase phase, double elapsed)
{
    phase_ = phase;
    start_ = mix_;
    elapsed_ = elapsed;
    graceElapsed_.reset();
}

}  // namespace vxm
