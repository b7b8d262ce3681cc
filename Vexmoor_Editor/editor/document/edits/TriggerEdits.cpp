#include "Vexmoor_Editor/editor/document/edits/TriggerEdits.h"

#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/TerminalFontChecks.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"

#include <algorithm>

namespace vxm::edits {
namespace {

void checkMessage(const VexmoorMapDocument& document, const MapTrigger& trigger, const Uuid& levelID)
{
    if (trigger.action.isManagerMessage())
        validateMessageCoverage(document.wad(), levelID, trigger.id, trigger.action.message());
}

std::vector<MapTrigger>::iterator findUnchanged(std::vector<MapTrigger>& triggers, const MapTrigger& lastSeen)
{
    const auto stored = std::ranges::find(triggers, lastSeen.id, &MapTrigger::id);
    if (stored == triggers.end())
        throw MapDocumentError::unknownTrigger(lastSeen.id);
    if (*stored != lastSeen)
        throw MapDocumentError::staleTriggerEdit();
    return stored;
}

}  // namespace

void addTrigger(VexmoorMapDocument& document, const MapTrigger& trigger, const Uuid& levelID,
                const VXMMap& expectedCampaign)
{
    if (document.campaign() != expectedCampaign)
        throw MapDocumentError::mapChangedDuringTriggerDraft();
    checkMessage(document, trigger, levelID);
    if (document.trigger(trigger.id, levelID))
        throw MapDocumentError::triggerAlreadyExists(trigger.id);
    editLevel(document, levelID, [&](MapLevel& level) { level.triggers.edit().push_back(trigger); });
}

void replaceTrigger(VexmoorMapDocument& document, const MapTrigger& lastSeen, const MapTrigger& replacement,
                    const Uuid& levelID)
{
    if (replacement.id != lastSeen.id)
        throw MapDocumentError::triggerIdentityChanged();
    if (replacement.action != lastSeen.action)
        checkMessage(document, replacement, levelID);
    editLevel(document, levelID,
              [&](MapLevel& level) { *findUnchanged(level.triggers.edit(), lastSeen) = replacement; });
}

void removeTrigger(VexmoorMapDocument& document, const MapTrigger& lastSeen, const Uuid& levelID)
{
    editLevel(document, levelID, [&](MapLevel& level) {
        std::vector<MapTrigger>& triggers = level.triggers.edit();
        triggers.erase(findUnchanged(triggers, lastSeen));
    });
}

}  // namespace vxm::edits
