#include "VXMMapCore/model/GameAudioConfiguration.h"

namespace vxm {
namespace {

auto fieldOf(GameInterfaceSoundRole role)
{
    using Sounds = GameInterfaceSoundConfiguration;
    constexpr std::array fields{&Sounds::focus,     &Sounds::activate,  &Sounds::back,
                                &Sounds::increment, &Sounds::decrement, &Sounds::destructive};
    return fields[static_cast<std::size_t>(role)];
}

}  // namespace

std::string_view title(GameMusicRole role)
{
    return role == GameMusicRole::menu ? "Menu" : "Drone";
}

std::string_view title(GameInterfaceSoundRole role)
{
    constexpr auto titles = rawValueList("Focus", "Activate", "Back", "Increment", "Decrement", "Destructive");
    return titles[static_cast<std::size_t>(role)];
}

std::optional<Identifier>& GameInterfaceSoundConfiguration::operator[](GameInterfaceSoundRole role)
{
    return this->*fieldOf(role);
}

const std::optional<Identifier>& GameInterfaceSoundConfiguration::operator[](GameInterfaceSoundRole role) const
{
    return this->*fieldOf(role);
}

std::set<Identifier> GameAudioConfiguration::referencedMusicPaths() const
{
    std::set<Identifier> paths;
    for (const auto& asset : {menu.asset, drone.asset}) {
        if (asset)
            paths.insert(asset->identifier());
    }
    return paths;
}

}  // namespace vxm
