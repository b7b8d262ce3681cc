#include "Vexmoor_Editor/editor/workspace/Findings.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {
namespace {

std::string counted(std::size_t count, std::string_view noun)
{
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

std::string levelLocationText(const Uuid& levelID, std::optional<MapCell> cell, const VXMMap& map)
{
    const auto index = map.levelIndex(levelID);
    if (!index)
        fatal(fmt::format("Diagnostic level {} is not present in the map", levelID));
    if (!cell)
        return fmt::format("Level {}", *index + 1);
    return fmt::format("Level {} · {},{}", *index + 1, cell->x, cell->y);
}

std::string campaignLocationText(std::string_view code)
{
    if (code == "tiles.unused")
        return "Tiles Library · Unused Only";
    if (code == "mobs.unused")
        return "Mobs Library · Unused Only";
    if (code == "powerups.unused")
        return "Powerups Library · Unused Only";
    if (code.starts_with("campaign.kestrix."))
        return "Game · Kestrix";
    if (code.starts_with("campaign.audio."))
        return "Game · Audio";
    return "Campaign";
}

template <class Definition>
const std::string& nameOf(const Definition* definition, Identifier id)
{
    return definition ? definition->displayName : id.str();
}

}  // namespace

Findings::Findings(MapDiagnosticList diagnostics) : diagnostics_(std::move(diagnostics))
{
    for (const MapDiagnostic& diagnostic : diagnostics_) {
        counts_.add(diagnostic);
        if (const auto levelID = diagnostic.levelID())
            levelCounts_[*levelID].add(diagnostic);
    }
}

LevelNavigatorStatus Findings::levelStatus(const Uuid& levelID) const
{
    using enum LevelNavigatorStatus::DiagnosticCategory;
    const FindingCounts* counts = lookup(levelCounts_, levelID);
    if (!counts)
        return {ready, "No Gameplay Issues", "checkmark.circle.fill"};
    if (counts->errors > 0)
        return {error, counted(counts->errors, "Gameplay Error"), "xmark.octagon.fill"};
    return {warning, counted(counts->warnings, "Warning"), "exclamationmark.triangle.fill"};
}

std::string Findings::summary() const
{
    if (counts_.errors > 0) {
        return fmt::format(
            "The campaign has {} gameplay errors and {} warnings. Select an issue to navigate to its location.",
            counts_.errors, counts_.warnings);
    }
    if (counts_.warnings > 0)
        return fmt::format("The campaign is ready for gameplay with {} warnings.", counts_.warnings);
    return "The campaign is ready for gameplay.";
}

Findings Findings::about(const VXMMap& map) const
{
    if (std::ranges::all_of(levelCounts_, [&](const auto& entry) { return map.level(entry.first) != nullptr; }))
        return *this;
    MapDiagnosticList kept = *diagnostics_;
    std::erase_if(kept,
                  [&](const MapDiagnostic& finding) { return finding.levelID() && !map.level(*finding.levelID()); });
    return Findings(std::move(kept));
}

std::string locationText(const MapDiagnostic& diagnostic, const VXMMap& map)
{
    using Kind = MapDiagnostic::Location::Kind;
    const MapDiagnostic::Location& location = diagnostic.location;
    const Identifier id = location.definitionID;
    // A place whose details are missing reads as the campaign.
    switch (location.kind) {
    case Kind::level:
        if (location.levelID)
            return levelLocationText(*location.levelID, location.cell, map);
        break;
    case Kind::image:
        if (location.imagePath)
            return "Image · " + location.imagePath->leafName();
        break;
    case Kind::tile: return "Tile · " + nameOf(map.tile(id), id);
    case Kind::mob: return "Mob · " + nameOf(map.mob(id), id);
    case Kind::powerup: return "Powerup · " + nameOf(map.powerup(id), id);
    case Kind::campaign: break;
    }
    return campaignLocationText(diagnostic.code);
}

}  // namespace vxm
