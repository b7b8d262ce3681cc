#pragma once

#include "Vexmoor_Editor/editor/document/Edits.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/PlayableCampaigns.h"
#include "tests/support/WorkspaceWindow.h"

#include <gmock/gmock.h>

namespace vxm::test {

/// A workspace on four copies of one small level, which has a trigger at (3, 2) and (4, 2) with an enemy at (5, 3).
class WorkspaceFixture : public testing::Test {
protected:
    static constexpr Uuid triggerID{7, 7};

    static VexmoorMapDocument makeDocument()
    {
        std::vector<MapLevel> levels;
        for (std::uint64_t number = 1; number <= 4; ++number) {
            MapLevel& level =
                levels.emplace_back(drawnLevel({"S......", ".......", "F,.c..E", "h.c....", "..#B#..", "......."}));
            level.id = {1, number};
            level.triggers = {{triggerID, {{3, 2}, {4, 2}}, MapTriggerAction::enemySpawns({{"chaser", {5, 3}}})}};
        }
        return VexmoorMapDocument(playablePackage(playableCampaign(std::move(levels))));
    }

    static Uuid levelID(std::uint64_t number) { return {1, number}; }
    static EditorDestination level(std::uint64_t number) { return EditorDestination::level(levelID(number)); }

    void act(const std::function<void()>& action)
    {
        action();
        workspace.settle();
    }

    void edit(const Workspace::Mutation& mutate)
    {
        act([&] { workspace.edit(mutate); });
    }

    void removeLevel(std::uint64_t number)
    {
        edit([&](auto& document) { edits::removeLevel(document, levelID(number)); });
    }

    std::vector<EditorPlaytestIntent> playtests;
    bool playtestsFail = false;
    TestWorkspace editor{makeDocument(), [this](const EditorPlaytestIntent& intent, const VexmoorMapDocument&) {
                             if (playtestsFail)
                                 throw Error("Not playable.");
                             playtests.push_back(intent);
                         }};
    Workspace& workspace = editor.workspace;
    CanvasState& canvas = workspace.canvas;
};

}  // namespace vxm::test
