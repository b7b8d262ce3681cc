#pragma once

#include "VXMMapCore/editing/ListEditing.h"
#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "Vexmoor_Editor/editor/document/DefinitionUse.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

namespace vxm {

/// A random UUID in lower case.
Identifier newDefinitionID();

/// Throws `MapDocumentError` for the first place, level by level, that names the definition.
void refuseIfPlaced(const VXMMap& map, DefinitionFamily family, Identifier id);

/// One of a campaign's definition lists, with the edits that all of them have in common.
template <class Definition>
struct DefinitionList {
    SharedList<Definition> VXMMap::*list;
    MapDocumentError (*unknownError)(Identifier);

    /// Throws the list's error for an unknown ID, as do all operations that take one.
    const Definition& at(const VXMMap& map, Identifier id) const { return (map.*list)[position(map, id)]; }

    Definition& edit(VXMMap& map, Identifier id) const
    {
        const std::size_t index = position(map, id);
        return (map.*list).edit()[index];
    }

    Identifier append(VexmoorMapDocument& document, const Definition& definition) const
    {
        document.editCampaign([&](VXMMap& map) { (map.*list).edit().push_back(definition); });
        return definition.id;
    }

    void replace(VexmoorMapDocument& document, const Definition& definition) const
    {
        document.editCampaign([&](VXMMap& map) { edit(map, definition.id) = definition; });
    }

    Identifier duplicate(VexmoorMapDocument& document, Identifier sourceID) const
    {
        const Identifier copyID = newDefinitionID();
        document.editCampaign([&](VXMMap& map) {
            const std::size_t source = position(map, sourceID);
            Definition copy = (map.*list)[source];
            copy.id = copyID;
            copy.displayName = appendingCopySuffix(copy.displayName, displayNames(map.*list));
            std::vector<Definition>& definitions = (map.*list).edit();
            definitions.insert(definitions.begin() + source + 1, std::move(copy));
        });
        return copyID;
    }

    /// `refuseIfUsed(map, definition)` throws while anything refers to the definition.
    template <class Refuse>
    void remove(VexmoorMapDocument& document, Identifier id, Refuse refuseIfUsed) const
    {
        document.editCampaign([&](VXMMap& map) {
            refuseIfUsed(map, at(map, id));
            removeIf(map.*list, [&](const Definition& definition) { return definition.id == id; });
        });
    }

    void removeUnlessPlaced(VexmoorMapDocument& document, Identifier id, DefinitionFamily family) const
    {
        remove(document, id, [&](const VXMMap& map, const Definition&) { refuseIfPlaced(map, family, id); });
    }

private:
    std::size_t position(const VXMMap& map, Identifier id) const
    {
        const SharedList<Definition>& definitions = map.*list;
        const auto found = std::ranges::find(definitions, id, &Definition::id);
        if (found == definitions.end())
            throw unknownError(id);
        return static_cast<std::size_t>(found - definitions.begin());
    }
};

inline constexpr DefinitionList<MapTile> tileList{&VXMMap::tiles, MapDocumentError::unknownTile};
inline constexpr DefinitionList<MapMobPersona> personaList{&VXMMap::personas, MapDocumentError::unknownPersona};
inline constexpr DefinitionList<MapMob> mobList{&VXMMap::mobs, MapDocumentError::unknownMob};
inline constexpr DefinitionList<MapPowerup> powerupList{&VXMMap::powerups, MapDocumentError::unknownPowerup};
inline constexpr DefinitionList<MapSoundEffect> soundEffectList{&VXMMap::soundEffects,
                                                                MapDocumentError::unknownSoundEffect};

}  // namespace vxm
