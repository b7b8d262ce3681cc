#pragma once

namespace vxm {

/// What stands between the player and the level. Gameplay advances only while `running`.
enum class GameplayPauseState { running, managerMessage, pauseMenu, config, confirmation };

/// What a confirmation asks about.
enum class PauseConfirmationIntent { restart, quit };

/// What a click or a select press does.
enum class PauseAction { pause, continueGame, restart, config, quit, cancelConfirmation };

constexpr PauseAction pauseAction(PauseConfirmationIntent intent)
{
    return intent == PauseConfirmationIntent::restart ? PauseAction::restart : PauseAction::quit;
}

}  // namespace vxm
