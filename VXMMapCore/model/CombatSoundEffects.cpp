#include "VXMMapCore/model/CombatSoundEffects.h"

namespace vxm {
namespace {

constexpr auto titles = rawValueList("Fire", "Hit", "Death");

}  // namespace

std::string_view title(MobSoundRole role)
{
    return titles[static_cast<std::size_t>(role)];
}

std::string_view title(KestrixSoundRole role)
{
    return titles[static_cast<std::size_t>(role)];
}

}  // namespace vxm
