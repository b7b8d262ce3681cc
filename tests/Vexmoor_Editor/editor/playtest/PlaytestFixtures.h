#pragma once

#include "Platform/base/Files.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "tests/support/PlaceholderPackages.h"

#include <cstdlib>

namespace vxm::test {

inline Uuid roomID(std::size_t index)
{
    return {9, index};
}

/// A playable campaign of `count` copies of the small room, their IDs from `roomID`.
inline VXMMap roomCampaign(std::size_t count)
{
    VXMMap map = smallCampaign();
    std::vector<MapLevel> levels(count, map.levels.front());
    for (std::size_t index = 0; index < count; ++index)
        levels[index].id = roomID(index);
    map.levels = levels;
    return map;
}

inline VexmoorMapDocument roomDocument(std::size_t count)
{
    return VexmoorMapDocument(playablePackage(roomCampaign(count)));
}

/// Sends the temporary copies of packages to a folder of its own for its lifetime.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() { ::setenv("TMPDIR", folder_.path().c_str(), 1); }
    ~PrivateTemporaryFolder() { ::unsetenv("TMPDIR"); }

    std::size_t copies() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder_.path()), std::filesystem::directory_iterator()));
    }

private:
    TemporaryDirectory folder_;
};

}  // namespace vxm::test
