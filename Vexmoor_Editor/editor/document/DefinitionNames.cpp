#include "Vexmoor_Editor/editor/document/DefinitionNames.h"

namespace vxm {
namespace {

std::size_t firstFreeNumber(std::string_view stem, std::size_t number, const DisplayNames& taken)
{
    while (taken.contains(fmt::format("{} {}", stem, number)))
        ++number;
    return number;
}

std::string firstFreeName(std::string_view stem, std::size_t number, const DisplayNames& taken)
{
    return fmt::format("{} {}", stem, firstFreeNumber(stem, number, taken));
}

}  // namespace

std::string appendingCopySuffix(std::string_view name, const DisplayNames& taken)
{
    const std::string copyName = fmt::format("{} Copy", name);
    return taken.contains(copyName) ? firstFreeName(copyName, 2, taken) : copyName;
}

std::string nextPersonaName(const VXMMap& map)
{
    return firstFreeName("Persona", map.personas.size() + 1, displayNames(map.personas));
}

std::string nextMobName(const VXMMap& map)
{
    return firstFreeName("Mob", map.mobs.size() + 1, displayNames(map.mobs));
}

std::string nextPowerupName(const VXMMap& map)
{
    return firstFreeName("Powerup", map.powerups.size() + 1, displayNames(map.powerups));
}

std::string nextAutotileName(const VXMMap& map)
{
    return firstFreeName("Autotile", map.tiles.size() + 1, displayNames(map.tiles));
}

std::string nextSoundEffectName(const VXMMap& map)
{
    return firstFreeName("Sound Effect", map.soundEffects.size() + 1, displayNames(map.soundEffects));
}

Int nextTileNumber(const VXMMap& map)
{
    return static_cast<Int>(firstFreeNumber("Tile", map.tiles.size() + 1, displayNames(map.tiles)));
}

}  // namespace vxm
