#pragma once

#include "Vexmoor_Editor/runtime/overlay/GameplayPauseState.h"

namespace vxm {

/// The gameplay under an overlay, which follows the overlay's pause state.
class GameOverlayDelegate {
public:
    virtual ~GameOverlayDelegate() = default;

    /// The pause menu has opened over running play.
    virtual void gameplayDidPause() = 0;
    /// The pause menu or a manager message has gone, and play runs again.
    virtual void gameplayDidResume() = 0;
    /// The player confirmed. This may replace the whole presentation.
    virtual void abandonAttempt(PauseConfirmationIntent intent) = 0;
};

}  // namespace vxm
