#pragma once

#include "Platform/base/Uuid.h"

#include <functional>

namespace vxm {

class VexmoorMapDocument;

/// What the designer asked to play.
struct EditorPlaytestIntent {
    enum class Kind { currentLevel, fromCurrentLevel, mainMenu };

    Kind kind = Kind::mainMenu;
    /// Zero for the main menu.
    Uuid levelID{};

    static EditorPlaytestIntent currentLevel(const Uuid& id) { return {Kind::currentLevel, id}; }
    static EditorPlaytestIntent fromCurrentLevel(const Uuid& id) { return {Kind::fromCurrentLevel, id}; }
    static EditorPlaytestIntent mainMenu() { return {Kind::mainMenu}; }

    bool operator==(const EditorPlaytestIntent&) const = default;
};

/// Prepares the play-test and opens its window, or throws `Error`.
using PlaytestStarter = std::function<void(const EditorPlaytestIntent&, const VexmoorMapDocument&)>;

}  // namespace vxm
