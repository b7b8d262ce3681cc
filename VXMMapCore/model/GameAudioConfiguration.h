#pragma once

#include "Platform/base/Identifier.h"
#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/AudioMixLevel.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vxm {

enum class GameMusicRole { menu, drone };
enum class GameInterfaceSoundRole { focus, activate, back, increment, decrement, destructive };

constexpr auto rawValues(GameMusicRole)
{
    return rawValueList("menu", "drone");
}

constexpr auto rawValues(GameInterfaceSoundRole)
{
    return rawValueList("focus", "activate", "back", "increment", "decrement", "destructive");
}

std::string_view title(GameMusicRole role);
std::string_view title(GameInterfaceSoundRole role);

/// One music slot.
struct GameMusicConfiguration {
    std::optional<WADMusicPath> asset{};
    AudioMixLevel mixLevel = AudioMixLevel::clamped(20);

    bool operator==(const GameMusicConfiguration&) const = default;
};

/// The sound-effect definitions of the interface events; an event without one is silent.
struct GameInterfaceSoundConfiguration {
    std::optional<Identifier> focus{};
    std::optional<Identifier> activate{};
    std::optional<Identifier> back{};
    std::optional<Identifier> increment{};
    std::optional<Identifier> decrement{};
    std::optional<Identifier> destructive{};

    std::optional<Identifier>& operator[](GameInterfaceSoundRole role);
    const std::optional<Identifier>& operator[](GameInterfaceSoundRole role) const;

    bool operator==(const GameInterfaceSoundConfiguration&) const = default;
};

/// The campaign's menu music, drone track and interface sounds.
struct GameAudioConfiguration {
    GameMusicConfiguration menu{};
    GameMusicConfiguration drone{};
    GameInterfaceSoundConfiguration interface {
    };

    static GameAudioConfiguration defaultConfiguration() { return {}; }

    GameMusicConfiguration& operator[](GameMusicRole role) { return role == GameMusicRole::menu ? menu : drone; }
    const GameMusicConfiguration& operator[](GameMusicRole role) const
    {
        return role == GameMusicRole::menu ? menu : drone;
    }
    std::optional<Identifier>& operator[](GameInterfaceSoundRole role) { return interface[role]; }
    const std::optional<Identifier>& operator[](GameInterfaceSoundRole role) const { return interface[role]; }

    std::set<Identifier> referencedMusicPaths() const;

    bool operator==(const GameAudioConfiguration&) const = default;
};

}  // namespace vxm
