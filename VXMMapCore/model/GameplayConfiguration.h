#pragma once

#include "Platform/base/Numbers.h"
#include "VXMMapCore/model/MapImageDimensions.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <string_view>

namespace vxm {

/// One symbol of the HUD: which sprite it shows, and how opaque.
struct GameplayHUDItemConfiguration {
    /// Sprite indices from `lowerBound` up to, but without, `upperBound`.
    struct SpriteRange {
        Int lowerBound = 0;
        Int upperBound = 0;
    };

    Int spriteIndex = 0;
    double alpha = 0.75;

    /// Throws `MapError` naming a field below `path`.
    void validate(std::string_view path, SpriteRange spriteRange) const;

    bool operator==(const GameplayHUDItemConfiguration&) const = default;
};

/// The HUD's key and flag symbols.
struct GameplayHUDConfiguration {
    GameplayHUDItemConfiguration key{.spriteIndex = 3};
    GameplayHUDItemConfiguration flagMissing{.spriteIndex = 2};
    GameplayHUDItemConfiguration flagCollected{.spriteIndex = 1};

    static GameplayHUDConfiguration defaultConfiguration() { return {}; }

    bool operator==(const GameplayHUDConfiguration&) const = default;
};

/// The campaign-wide look of play: the manager message box and the HUD.
struct GameplayConfiguration {
    static constexpr MapImageDimensions managerMessageBoxImageDimensions{24, 24};

    WADImagePath managerMessageBoxImagePath = WADImagePath::fromLeafName("message-box.png");
    GameplayHUDConfiguration hud{};

    static GameplayConfiguration defaultConfiguration() { return {}; }

    bool operator==(const GameplayConfiguration&) const = default;
};

}  // namespace vxm
