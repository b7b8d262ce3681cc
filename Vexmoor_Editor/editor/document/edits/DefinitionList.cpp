#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"

namespace vxm {
namespace {

MapDocumentError inUseError(const DefinitionUse& use, std::size_t levelNumber)
{
    using Kind = DefinitionUse::Kind;
    switch (use.kind) {
    case Kind::mob: return MapDocumentError::mobInUse(use.id, levelNumber, use.cell);
    case Kind::triggerSpawn: return MapDocumentError::mobInUseByTrigger(use.id, levelNumber, use.trigger->id, use.cell);
    case Kind::powerup: return MapDocumentError::powerupInUse(use.id, levelNumber, use.cell);
    case Kind::placement:
    case Kind::key: break;
    }
    return MapDocumentError::tileInUse(use.id, levelNumber, use.cell);
}

}  // namespace

Identifier newDefinitionID()
{
    return text::lowercased(Uuid::random().str());
}

void refuseIfPlaced(const VXMMap& map, DefinitionFamily family, Identifier id)
{
    for (std::size_t index = 0; index < map.levels.size(); ++index) {
        forEachUse(map.levels[index], family, [&](const DefinitionUse& use) {
            if (use.id == id)
                throw inUseError(use, index + 1);
        });
    }
}

}  // namespace vxm
