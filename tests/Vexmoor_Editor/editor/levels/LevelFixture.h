#pragma once

#include "Vexmoor_Editor/editor/document/Edits.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WorkspaceWindow.h"

#include <gmock/gmock.h>

namespace vxm::test {

/// Levels numbered by their IDs: level n is {2, n}, and all are alike and playable.
inline VexmoorMapDocument numberedLevels(std::uint64_t count)
{
    std::vector<MapLevel> levels;
    for (std::uint64_t number = 1; number <= count; ++number) {
        MapLevel& level = levels.emplace_back(drawnLevel({"S.....", "..c...", "F...hE"}));
        level.id = {2, number};
    }
    return VexmoorMapDocument(playablePackage(playableCampaign(std::move(levels))));
}

inline Uuid levelID(std::uint64_t number)
{
    return {2, number};
}

inline EditorDestination level(std::uint64_t number)
{
    return EditorDestination::level(levelID(number));
}

/// The numbers of the levels, in campaign order.
inline std::vector<std::uint64_t> levelOrder(const Workspace& workspace)
{
    std::vector<std::uint64_t> numbers;
    for (const MapLevel& each : workspace.campaign().levels)
        numbers.push_back(each.id.low);
    return numbers;
}

}  // namespace vxm::test
