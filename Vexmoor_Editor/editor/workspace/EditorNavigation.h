#pragma once

#include "VXMMapCore/diagnostics/MapDiagnostic.h"
#include "VXMMapCore/model/VXMMap.h"

#include <optional>
#include <span>
#include <vector>

namespace vxm {

/// The page that a window shows: one level, or one of the pages of the whole campaign.
struct EditorDestination {
    enum class Kind { level, gameplay, kestrix, audio, font, personas, tiles, mobs, powerups, soundEffects, files };

    Kind kind = Kind::level;
    /// Zero on a campaign page.
    Uuid levelID{};

    static EditorDestination level(const Uuid& id) { return {Kind::level, id}; }
    static EditorDestination page(Kind kind) { return {kind}; }

    /// Whether or not that level exists.
    bool isLevel() const { return kind == Kind::level; }

    bool operator==(const EditorDestination&) const = default;
};

/// The page shown, and the level to come back to.
class EditorNavigationState {
public:
    /// Starts on the first level; there must be one.
    explicit EditorNavigationState(std::span<const Uuid> levelIDs);

    const EditorDestination& destination() const { return destination_; }
    const Uuid& lastLevelID() const { return lastLevelID_; }

    /// Moves off levels that are gone. Tells whether `lastLevelID` changed.
    bool reconcile(std::span<const Uuid> levelIDs);
    /// A level must be among `levelIDs`. Tells whether `lastLevelID` changed.
    bool select(const EditorDestination& destination, std::span<const Uuid> levelIDs);

    /// The page that shows a finding's subject. The level it names may be gone.
    static std::optional<EditorDestination> destination(const MapDiagnostic& diagnostic);

    bool operator==(const EditorNavigationState&) const = default;

private:
    EditorDestination destination_;
    Uuid lastLevelID_;
};

std::vector<Uuid> levelIDs(const VXMMap& map);

/// The level that a step reaches in `listed`, without wrapping. From a level that is not listed, the nearest listed
/// one in that direction.
std::optional<Uuid> steppedLevelID(const Uuid& from, int offset, std::span<const Uuid> listed, const VXMMap& map);

}  // namespace vxm
