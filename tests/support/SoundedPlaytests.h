#pragma once

#include "Platform/qt/MainQueue.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"

#include <memory>

namespace vxm::test {

/// What the editor gives its play-tests, with its own sound system, so that each play-test opens and closes its sound
/// device and audio work; links to the outside open nothing.
inline EditorPlaytestServices soundedPlaytestServices()
{
    return {.makeFeedback =
                [](const PreparedCampaignPtr& campaign) { return presentationFeedbackFactory(campaign, mainQueue()); },
            .aboutURLOpener = std::make_shared<InertAboutURLOpener>()};
}

}  // namespace vxm::test
