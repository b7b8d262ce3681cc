#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"

#include "VXMMapCore/validation/ManagerMessage.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/TerminalFontChecks.h"

namespace vxm {

MapLevel makeEmptyLevel()
{
    return {.id = Uuid::random(), .width = 32, .height = 24};
}

std::size_t levelIndex(const Uuid& levelID, const VXMMap& map)
{
    const std::optional<std::size_t> index = map.levelIndex(levelID);
    if (!index)
        throw MapDocumentError::unknownLevel(levelID);
    return *index;
}

void editLevel(VexmoorMapDocument& document, const Uuid& levelID, const std::function<void(MapLevel&)>& edit)
{
    document.editCampaign([&](VXMMap& map) { edit(map.levels.edit(levelIndex(levelID, map))); });
}

}  // namespace vxm

namespace vxm::edits {
namespace {

std::optional<std::string> trimmedOrNothing(std::string_view typed)
{
    std::string trimmed = text::trimmed(typed);
    return trimmed.empty() ? std::nullopt : std::optional(std::move(trimmed));
}

}  // namespace

Uuid addLevel(VexmoorMapDocument& document)
{
    const MapLevel level = makeEmptyLevel();
    document.editCampaign([&](VXMMap& map) { map.levels.append(level); });
    return level.id;
}

Uuid duplicateLevel(VexmoorMapDocument& document, const Uuid& levelID)
{
    const Uuid copyID = Uuid::random();
    document.editCampaign([&](VXMMap& map) {
        const std::size_t source = levelIndex(levelID, map);
        MapLevel copy = map.levels[source];
        copy.id = copyID;
        auto& levels = map.levels.editOrder();
        levels.insert(levels.begin() + source + 1, std::move(copy));
    });
    return copyID;
}

void removeLevel(VexmoorMapDocument& document, const Uuid& levelID)
{
    document.editCampaign([&](VXMMap& map) {
        const std::size_t index = levelIndex(levelID, map);
        if (map.levels.size() < 2)
            throw MapDocumentError::cannotRemoveLastLevel();
        auto& levels = map.levels.editOrder();
        levels.erase(levels.begin() + index);
    });
}

void moveLevels(VexmoorMapDocument& document, const std::set<std::size_t>& fromOffsets, std::size_t toOffset)
{
    document.editCampaign([&](VXMMap& map) {
        std::vector<Shared<MapLevel>> before, moved, after;
        for (std::size_t index = 0; index < map.levels.size(); ++index) {
            auto& staying = index < toOffset ? before : after;
            (fromOffsets.contains(index) ? moved : staying).push_back(map.levels.shared(index));
        }
        auto& levels = map.levels.editOrder();
        levels = std::move(before);
        levels.insert(levels.end(), moved.begin(), moved.end());
        levels.insert(levels.end(), after.begin(), after.end());
    });
}

void setParTime(VexmoorMapDocument& document, double seconds, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.parTime = seconds; });
}

void setSurvivorCount(VexmoorMapDocument& document, Int count, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.survivorCount = count; });
}

void setIdleMusicPath(VexmoorMapDocument& document, const std::optional<WADMusicPath>& path, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.idleMusicPath = path; });
}

void setFightMusicPath(VexmoorMapDocument& document, const std::optional<WADMusicPath>& path, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.fightMusicPath = path; });
}

void setFloorImage(VexmoorMapDocument& document, const std::optional<WADImagePath>& path, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.floorImagePath = path; });
}

void setStartCell(VexmoorMapDocument& document, MapCell cell, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.startCell = cell; });
}

void setExitCell(VexmoorMapDocument& document, MapCell cell, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.exitCell = cell; });
}

void setBriefingText(VexmoorMapDocument& document, std::string_view text, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) { level.briefingText = trimmedOrNothing(text); });
}

void setOnLevelStartManagerMessage(VexmoorMapDocument& document, std::string_view text, const Uuid& levelID)
{
    const std::optional<std::string> message = trimmedOrNothing(text);
    if (message) {
        if (const auto issues = MapTriggerValidation::validateManagerMessage(*message); !issues.empty())
            throw Error(issues.front().description());
        validateMessageCoverage(document.wad(), levelID, levelID, *message);
    }
    editLevel(document, levelID, [&](MapLevel& level) { level.onLevelStartManagerMessage = message; });
}

}  // namespace vxm::edits
