#include "Vexmoor_Editor/editor/levels/LevelFields.h"

#include "Platform/base/Text.h"
#include "VXMMapCore/geometry/LevelTime.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"

namespace vxm::levelFields {

std::string parTimeText(const MapLevel& level)
{
    return LevelTime::clockText(level.parTime);
}

std::string survivorCountText(const MapLevel& level)
{
    return std::to_string(level.survivorCount);
}

void commitParTime(Workspace& workspace, const Uuid& levelID, std::string_view text)
{
    const MapLevel* level = workspace.document().level(levelID);
    if (!level)
        throw MapDocumentError::unknownLevel(levelID);
    if (text == parTimeText(*level))
        return;
    const std::optional<double> seconds = LevelTime::parse(text);
    if (!seconds)
        throw Error(std::string(parTimeFormatMessage));
    workspace.edit([&](VexmoorMapDocument& document) { edits::setParTime(document, *seconds, levelID); });
}

void commitSurvivorCount(Workspace& workspace, const Uuid& levelID, std::string_view text)
{
    const std::optional<Int> count = text::parseInt(text);
    if (!count)
        throw Error(std::string(survivorCountFormatMessage));
    workspace.edit([&](VexmoorMapDocument& document) { edits::setSurvivorCount(document, *count, levelID); });
}

}  // namespace vxm::levelFields
