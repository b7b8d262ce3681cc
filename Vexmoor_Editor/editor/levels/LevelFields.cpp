#include "Vexmoor_Editor/editor/levels/LevelFields.h"

#include "Platform/base/Text.h"
#include "VXMMapCore/geometry/LevelTime.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

namespace vxm {
namespace {

/// The row's text, from the current level and back to it, keyed by that level.
ui::FormRow addLevelRow(ui::Form& form, Workspace& workspace, const char* label, const char* placeholder,
                        std::string (*text)(const MapLevel&), void (*commit)(Workspace&, const Uuid&, std::string_view))
{
    const auto level = [&workspace]() -> const MapLevel& { return *workspace.currentLevel(); };
    const auto value = ui::binding([=] { return text(level()); },
                                   [=, &workspace](const std::string& typed) { commit(workspace, level().id, typed); });
    return form.text(label, value).numeric().placeholder(placeholder).keyedBy([&workspace] {
        const MapLevel* shown = workspace.currentLevel();
        return shown ? shown->id.str() : std::string();
    });
}

}  // namespace

std::string PARTimeField::text(const MapLevel& level)
{
    return LevelTime::clockText(level.parTime);
}

void PARTimeField::commit(Workspace& workspace, const Uuid& levelID, std::string_view typed)
{
    const MapLevel* level = workspace.document().level(levelID);
    if (!level)
        throw MapDocumentError::unknownLevel(levelID);
    if (typed == text(*level))
        return;
    const std::optional<double> seconds = LevelTime::parse(typed);
    if (!seconds)
        throw Error(std::string(formatMessage));
    workspace.edit([&](VexmoorMapDocument& document) { edits::setParTime(document, *seconds, levelID); });
}

void PARTimeField::addRow(ui::Form& form, Workspace& workspace)
{
    addLevelRow(form, workspace, "PAR Time", "MM:SS.mmm", text, commit);
}

std::string SurvivorCountField::text(const MapLevel& level)
{
    return std::to_string(level.survivorCount);
}

void SurvivorCountField::commit(Workspace& workspace, const Uuid& levelID, std::string_view typed)
{
    const std::optional<Int> count = text::parseInt(typed);
    if (!count)
        throw Error(std::string(formatMessage));
    workspace.edit([&](VexmoorMapDocument& document) { edits::setSurvivorCount(document, *count, levelID); });
}

void SurvivorCountField::addRow(ui::Form& form, Workspace& workspace)
{
    addLevelRow(form, workspace, "Survivors", "Count", text, commit).keepsRefusedText();
}

}  // namespace vxm
