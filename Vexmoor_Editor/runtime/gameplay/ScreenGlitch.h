#pragma once

#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"

#include <optional>

namespace vxm {

/// The post-processing clock, which runs through pauses too, and the glitch that a hit on the tank gives the picture.
class ScreenGlitch {
public:
    const GamePostProcess& postProcess() const { return postProcess_; }
    void advancePostProcessClock(double frameTime);
    void begin();

private:
    GamePostProcess postProcess_;
    std::optional<double> glitchStartTime_;
};

}  // namespace vxm
