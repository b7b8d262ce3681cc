#pragma once

#include "Platform/base/Error.h"
#include "VXMMapCore/validation/LevelNumbering.h"
#include "Vexmoor_Editor/editor/workspace/EditorPlaytestIntent.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignStartMode.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

#include <string>

namespace vxm {

class VexmoorMapDocument;

/// How a play-test window starts its game.
struct EditorPlaytestRuntime {
    enum class Kind { direct, mainMenu };

    Kind kind = Kind::mainMenu;
    /// For a direct start: the session starts at once, with this mode.
    CampaignStartMode startMode{};

    static EditorPlaytestRuntime direct(const CampaignStartMode& mode) { return {Kind::direct, mode}; }
    /// The front end from its start menu, over save slots in memory.
    static EditorPlaytestRuntime mainMenu() { return {}; }

    bool operator==(const EditorPlaytestRuntime&) const = default;
};

/// A play-test made ready: a snapshot of the document, prepared for play from a private temporary copy of its package,
/// which goes when the last copy of the prepared campaign does. Later edits of the document never reach it.
struct EditorPlaytestLaunch {
    /// What a level play-test plays: the chosen level alone, or it and those after it, with the definitions that the
    /// other levels alone use left out. Throws `Error` for a level that the document lacks.
    static VXMMap trimmedCampaign(const Uuid& levelID, bool singleLevel, const VexmoorMapDocument& document);

    /// Throws `Error`, with nothing left behind, when the campaign cannot be copied, admitted or prepared. What goes
    /// wrong in a trimmed campaign names each level by its place in the document.
    static EditorPlaytestLaunch make(const EditorPlaytestIntent& intent, const VexmoorMapDocument& document);
    static EditorPlaytestLaunch makeLevelLaunch(const Uuid& levelID, bool singleLevel,
                                                const VexmoorMapDocument& document);

    PreparedCampaignPtr campaign;
    EditorPlaytestRuntime runtime;
    std::string title;
    /// What the play-test shows of a level names it by its place in the document, as the designer knows it.
    LevelNumbering numbering;
};

}  // namespace vxm
