#include "Vexmoor_Editor/editor/levels/LevelNavigatorModel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {
namespace {

std::vector<Uuid> idsOf(const std::vector<IndexedLevel>& entries)
{
    std::vector<Uuid> ids;
    ids.reserve(entries.size());
    for (const IndexedLevel& entry : entries)
        ids.push_back(entry.id());
    return ids;
}

}  // namespace

const char* title(LevelFilter filter)
{
    switch (filter) {
    case LevelFilter::needsAttention: return "Needs Attention";
    case LevelFilter::briefings: return "Has Briefing Text";
    case LevelFilter::all: break;
    }
    return "All Levels";
}

const char* symbol(LevelFilter filter)
{
    switch (filter) {
    case LevelFilter::needsAttention: return "exclamationmark.triangle";
    case LevelFilter::briefings: return "text.quote";
    case LevelFilter::all: break;
    }
    return "line.3.horizontal.decrease.circle";
}

std::vector<IndexedLevel> LevelNavigatorModel::allIndexedLevels() const
{
    const MapLevelList& levels = workspace_.campaign().levels;
    std::vector<IndexedLevel> entries;
    entries.reserve(levels.size());
    for (std::size_t index = 0; index < levels.size(); ++index)
        entries.push_back({levels.shared(index), index + 1});
    return entries;
}

std::vector<IndexedLevel> LevelNavigatorModel::visibleLevels() const
{
    const LevelListState& list = workspace_.levelList;
    std::vector<IndexedLevel> entries = allIndexedLevels();
    std::erase_if(entries, [&](const IndexedLevel& entry) {
        if (!list.searchText.empty() && !std::to_string(entry.ordinal).contains(list.searchText))
            return true;
        switch (list.filter) {
        case LevelFilter::needsAttention:
            return status(*entry.level).diagnosticCategory == LevelNavigatorStatus::DiagnosticCategory::ready;
        case LevelFilter::briefings: return !entry.level->briefingText.has_value();
        case LevelFilter::all: break;
        }
        return false;
    });
    return entries;
}

std::string LevelNavigatorModel::headerTitle() const
{
    const std::size_t shown = visibleLevels().size();
    const std::size_t total = workspace_.campaign().levels.size();
    return shown == total ? fmt::format("Levels ({})", total) : fmt::format("Levels ({} of {})", shown, total);
}

std::optional<IndexedLevel> LevelNavigatorModel::selectedLevelOutsideFilter() const
{
    const EditorDestination& selection = workspace_.destination();
    if (!selection.isLevel())
        return std::nullopt;
    const auto isSelected = [&](const IndexedLevel& entry) { return entry.id() == selection.levelID; };
    if (std::ranges::any_of(visibleLevels(), isSelected))
        return std::nullopt;
    const std::vector<IndexedLevel> all = allIndexedLevels();
    const IndexedLevel* found = findFirst(all, isSelected);
    return found ? std::optional(*found) : std::nullopt;
}

bool LevelNavigatorModel::canReorder() const
{
    return workspace_.levelList.searchText.empty() && workspace_.levelList.filter == LevelFilter::all;
}

LevelNavigatorStatus LevelNavigatorModel::status(const MapLevel& level) const
{
    return workspace_.findings().levelStatus(level.id);
}

std::string LevelNavigatorModel::emptyText() const
{
    const std::string& search = workspace_.levelList.searchText;
    return search.empty() ? "No levels match this filter" : fmt::format("No levels match \u2018{}\u2019", search);
}

std::string LevelNavigatorModel::emptySymbol() const
{
    return workspace_.levelList.searchText.empty() ? symbol(workspace_.levelList.filter) : "magnifyingglass";
}

void LevelNavigatorModel::repairSelection()
{
    const EditorDestination& selection = workspace_.destination();
    const VXMMap& map = workspace_.campaign();
    if (selection.isLevel() && !map.level(selection.levelID) && !map.levels.empty())
        select(map.levels.front().id);
}

void LevelNavigatorModel::reportVisibleLevelIDs()
{
    workspace_.levelList.visibleLevelIDs = idsOf(visibleLevels());
}

void LevelNavigatorModel::settle()
{
    const bool isFirst = !knownLevelIDs_;
    if (const std::vector<Uuid> ids = levelIDs(workspace_.campaign()); std::exchange(knownLevelIDs_, ids) != ids)
        repairSelection();
    const std::vector<Uuid> visible = idsOf(visibleLevels());
    if (std::exchange(knownVisibleIDs_, visible) != visible || isFirst)
        reportVisibleLevelIDs();
}

const MapLevel* LevelNavigatorModel::selectedLevel() const
{
    const EditorDestination& selection = workspace_.destination();
    return selection.isLevel() ? workspace_.document().level(selection.levelID) : nullptr;
}

std::optional<Uuid> LevelNavigatorModel::selectedLevelID() const
{
    const EditorDestination& selection = workspace_.destination();
    return selection.isLevel() ? std::optional(selection.levelID) : std::nullopt;
}

void LevelNavigatorModel::withSelectedLevelID(const std::function<void(const Uuid&)>& command) const
{
    if (const std::optional<Uuid> id = selectedLevelID())
        command(*id);
}

void LevelNavigatorModel::select(const Uuid& levelID)
{
    workspace_.navigate(EditorDestination::level(levelID));
}

void LevelNavigatorModel::addLevel()
{
    if (documentEditingDisabled())
        return;
    Uuid added;
    if (workspace_.editOrReport([&](VexmoorMapDocument& document) { added = edits::addLevel(document); }))
        select(added);
}

void LevelNavigatorModel::duplicate(const Uuid& levelID)
{
    if (documentEditingDisabled())
        return;
    Uuid copy;
    if (workspace_.editOrReport([&](VexmoorMapDocument& document) { copy = edits::duplicateLevel(document, levelID); }))
        select(copy);
}

std::optional<Uuid> LevelNavigatorModel::levelIDAfterDeleting(const Uuid& levelID) const
{
    const MapLevelList& levels = workspace_.campaign().levels;
    const std::optional<std::size_t> index = workspace_.campaign().levelIndex(levelID);
    if (!index)
        return levels.empty() ? std::nullopt : std::optional(levels.front().id);
    if (*index + 1 < levels.size())
        return levels[*index + 1].id;
    return *index == 0 ? std::nullopt : std::optional(levels[*index - 1].id);
}

void LevelNavigatorModel::deleteLevel(const Uuid& levelID)
{
    if (documentEditingDisabled())
        return;
    const std::optional<Uuid> next = levelIDAfterDeleting(levelID);
    const bool wasSelected = selectedLevelID() == levelID;
    if (workspace_.editOrReport([&](VexmoorMapDocument& document) { edits::removeLevel(document, levelID); }) &&
        wasSelected && next)
        select(*next);
}

void LevelNavigatorModel::reorderLevels(const std::set<std::size_t>& fromOffsets, std::size_t toOffset)
{
    if (documentEditingDisabled() || !canReorder())
        return;
    workspace_.editOrReport([&](VexmoorMapDocument& document) { edits::moveLevels(document, fromOffsets, toOffset); });
}

std::optional<LevelMoveRequest> LevelNavigatorModel::beginMove(const Uuid& levelID)
{
    if (documentEditingDisabled())
        return std::nullopt;
    const std::optional<std::size_t> index = workspace_.campaign().levelIndex(levelID);
    if (!index)
        return std::nullopt;
    select(levelID);
    const auto number = static_cast<Int>(*index) + 1;
    return LevelMoveRequest{levelID, number, number};
}

void LevelNavigatorModel::moveLevel(const Uuid& levelID, Int position)
{
    if (documentEditingDisabled())
        return;
    const std::optional<std::size_t> source = workspace_.campaign().levelIndex(levelID);
    if (!source)
        return;
    const auto count = static_cast<Int>(workspace_.campaign().levels.size());
    const auto target = static_cast<std::size_t>(std::clamp<Int>(position, 1, count) - 1);
    if (target == *source)
        return;
    const std::size_t destination = *source < target ? target + 1 : target;
    if (workspace_.editOrReport(
            [&](VexmoorMapDocument& document) { edits::moveLevels(document, {*source}, destination); }))
        select(levelID);
}

}  // namespace vxm
