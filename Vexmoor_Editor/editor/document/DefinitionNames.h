#pragma once

#include "Platform/base/Text.h"
#include "VXMMapCore/model/VXMMap.h"

namespace vxm {

using DisplayNames = std::set<std::string, text::Less>;

/// "Name Copy", or else the first of "Name Copy 2", "Name Copy 3" and so on that is not taken.
std::string appendingCopySuffix(std::string_view name, const DisplayNames& taken);

// The names proposed for new definitions, such as "Mob 4": the first that is free, counting on from the list's length.
std::string nextPersonaName(const VXMMap& map);
std::string nextMobName(const VXMMap& map);
std::string nextPowerupName(const VXMMap& map);
std::string nextAutotileName(const VXMMap& map);
std::string nextSoundEffectName(const VXMMap& map);
/// The number of the first free name of the form "Tile 4", found in the same way.
Int nextTileNumber(const VXMMap& map);

template <class Definition>
DisplayNames displayNames(const SharedList<Definition>& definitions)
{
    DisplayNames names;
    for (const Definition& definition : definitions)
        names.insert(definition.displayName);
    return names;
}

}  // namespace vxm
