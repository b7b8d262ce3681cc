#pragma once

#include "Platform/base/Fatal.h"
#include "Platform/base/Identifier.h"
#include "VXMMapCore/model/CombatSoundEffects.h"

#include <array>
#include <compare>
#include <cstdint>
#include <variant>

namespace vxm {

enum class InterfaceSound { focus, activate, back, increment, decrement, destructive };

inline constexpr std::array allInterfaceSounds{InterfaceSound::focus,     InterfaceSound::activate,
                                               InterfaceSound::back,      InterfaceSound::increment,
                                               InterfaceSound::decrement, InterfaceSound::destructive};

/// Something that the player's tank does or suffers.
struct GameplaySound {
    enum class Kind { pew, hit, death, pickup };

    Kind kind = Kind::pew;
    /// Empty except for a pickup.
    Identifier powerupID{};

    static GameplaySound pew() { return {Kind::pew}; }
    static GameplaySound hit() { return {Kind::hit}; }
    static GameplaySound death() { return {Kind::death}; }
    static GameplaySound pickup(Identifier powerupID) { return {Kind::pickup, powerupID}; }

    auto operator<=>(const GameplaySound&) const = default;
};

/// One sound event of one enemy type.
struct MobSoundCue {
    Identifier mobID;
    MobSoundRole role = MobSoundRole::fire;

    auto operator<=>(const MobSoundCue&) const = default;
};

/// The key of a prepared sound and of a haptic profile.
using PresentationSound = std::variant<InterfaceSound, GameplaySound>;

/// What the audio owner answers to the menu music controller.
struct MenuMusicAudioEvent {
    enum class Kind { prepared, started, configurationChanged };

    Kind kind = Kind::prepared;
    std::uint64_t session = 0;
    /// Zero for a configuration change.
    std::uint64_t attempt = 0;

    static constexpr MenuMusicAudioEvent prepared(std::uint64_t session, std::uint64_t attempt)
    {
        return {Kind::prepared, session, attempt};
    }

    static constexpr MenuMusicAudioEvent started(std::uint64_t session, std::uint64_t attempt)
    {
        return {Kind::started, session, attempt};
    }

    static constexpr MenuMusicAudioEvent configurationChanged(std::uint64_t session)
    {
        return {Kind::configurationChanged, session};
    }

    bool operator==(const MenuMusicAudioEvent&) const = default;
};

/// The first start after launch fades in; any other begins at full gain.
enum class SoundtrackStartMode { normal, coldLaunchEntry };

/// A sub-mix of the soundtrack.
enum class SoundtrackOverlay { menu, gameplay };

/// The gains of a level's two music layers.
class GameplayMusicMix {
public:
    /// The gain of a layer at full level.
    static constexpr float fullGain = 0.1f;

    /// Silent.
    GameplayMusicMix() = default;

    GameplayMusicMix(float idle, float fight) : idle_(idle), fight_(fight)
    {
        require(isGain(idle) && isGain(fight), "Gameplay music gains must be finite and between 0 and 0.1");
    }

    static GameplayMusicMix idleMix() { return {fullGain, 0}; }
    static GameplayMusicMix fightMix() { return {0, fullGain}; }
    static GameplayMusicMix silent() { return {}; }

    float idle() const { return idle_; }
    float fight() const { return fight_; }

    bool operator==(const GameplayMusicMix&) const = default;

private:
    static bool isGain(float gain) { return gain >= 0 && gain <= fullGain; }

    float idle_ = 0;
    float fight_ = 0;
};

}  // namespace vxm
