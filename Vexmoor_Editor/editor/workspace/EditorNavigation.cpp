#include "Vexmoor_Editor/editor/workspace/EditorNavigation.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"

#include <algorithm>
#include <utility>

namespace vxm {
namespace {

using Kind = EditorDestination::Kind;

const Uuid& firstLevelID(std::span<const Uuid> levelIDs)
{
    require(!levelIDs.empty(), "The editor document navigator requires at least one level");
    return levelIDs.front();
}

std::optional<EditorDestination> campaignDestination(std::string_view code)
{
    if (code.starts_with("campaign.kestrix."))
        return EditorDestination::page(Kind::kestrix);
    if (code.starts_with("campaign.audio."))
        return EditorDestination::page(Kind::audio);
    if (code.starts_with("campaign.font."))
        return EditorDestination::page(Kind::font);
    if (code == "tiles.unused")
        return EditorDestination::page(Kind::tiles);
    if (code == "mobs.unused")
        return EditorDestination::page(Kind::mobs);
    if (code == "powerups.unused")
        return EditorDestination::page(Kind::powerups);
    return std::nullopt;
}

}  // namespace

EditorNavigationState::EditorNavigationState(std::span<const Uuid> levelIDs)
    : destination_(EditorDestination::level(firstLevelID(levelIDs))), lastLevelID_(destination_.levelID)
{
}

bool EditorNavigationState::reconcile(std::span<const Uuid> levelIDs)
{
    const Uuid before = lastLevelID_;
    if (!contains(levelIDs, lastLevelID_))
        lastLevelID_ = firstLevelID(levelIDs);
    if (destination_.isLevel() && !contains(levelIDs, destination_.levelID))
        destination_ = EditorDestination::level(lastLevelID_);
    return lastLevelID_ != before;
}

bool EditorNavigationState::select(const EditorDestination& destination, std::span<const Uuid> levelIDs)
{
    const Uuid before = lastLevelID_;
    if (destination.isLevel()) {
        require(contains(levelIDs, destination.levelID),
                "The editor cannot select a level that is not in the document");
        lastLevelID_ = destination.levelID;
    }
    destination_ = destination;
    return lastLevelID_ != before;
}

std::optional<EditorDestination> EditorNavigationState::destination(const MapDiagnostic& diagnostic)
{
    using Place = MapDiagnostic::Location::Kind;
    switch (diagnostic.location.kind) {
    case Place::level:
        if (const auto& levelID = diagnostic.location.levelID)
            return EditorDestination::level(*levelID);
        return std::nullopt;
    case Place::image: return EditorDestination::page(Kind::files);
    case Place::tile: return EditorDestination::page(Kind::tiles);
    case Place::mob: return EditorDestination::page(Kind::mobs);
    case Place::powerup: return EditorDestination::page(Kind::powerups);
    case Place::campaign: break;
    }
    return campaignDestination(diagnostic.code);
}

std::vector<Uuid> levelIDs(const VXMMap& map)
{
    std::vector<Uuid> ids;
    for (const MapLevel& level : map.levels)
        ids.push_back(level.id);
    return ids;
}

std::optional<Uuid> steppedLevelID(const Uuid& from, int offset, std::span<const Uuid> listed, const VXMMap& map)
{
    const auto position = map.levelIndex(from);
    if (offset == 0 || !position)
        return std::nullopt;

    if (const auto found = std::ranges::find(listed, from); found != listed.end()) {
        const auto target = found - listed.begin() + offset;
        if (target < 0 || target >= std::ssize(listed))
            return std::nullopt;
        return listed[static_cast<std::size_t>(target)];
    }

    const std::ptrdiff_t step = offset < 0 ? -1 : 1;
    for (auto index = static_cast<std::ptrdiff_t>(*position) + step; index >= 0 && index < std::ssize(map.levels);
         index += step) {
        const Uuid& candidate = map.levels[static_cast<std::size_t>(index)].id;
        if (contains(listed, candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace vxm
